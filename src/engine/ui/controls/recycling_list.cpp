/*
 * Shows a long list with views for the visible rows alone. Reload asks the source for every row's
 * height and stores where each row begins and ends; scrolling then only searches these spans.
 * ShowVisibleRows frees the views that went out of sight and asks the source for each row that has
 * none, and the source calls back into Take through TakeRow. The heights are not read again until
 * the next reload.
 */
#include "engine/ui/controls/recycling_list.h"

#include <algorithm>
#include <cstddef>

namespace tanwick {
namespace {

/// A row that shows less than this counts as out of sight, so that rounding after a jump brings in no neighbour.
constexpr float kSliver = 0.05f;

}  // namespace

RecyclingList& RecyclingList::Create(GameObject& view, float spacing, Margins padding) {
    return view.AddComponent<RecyclingList>(ScrollRect::Create(view), spacing, padding);
}

void RecyclingList::SetSource(ListSource& value) {
    source = &value;
    needsReload = true;
    if (gameObject().ActiveInHierarchy()) Reload();
}

void RecyclingList::Reload(float position) {
    // Cleared first, so that a handler of Scrolled that calls back into the list does not start
    // another reload.
    needsReload = false;
    // An empty range frees every view. Rows left in use would count as already shown and would not
    // be filled anew.
    ReleaseOutside(0, 0);
    spans.clear();
    float top = padding.top;
    for (int i = 0, count = source ? source->RowCount() : 0; i < count; ++i) {
        // With a top padding of 10, a spacing of 5 and rows 100 high, the spans are 10 to 110, 115
        // to 215, and so on.
        spans.push_back({top, top + source->RowHeight(i)});
        top = spans.back().bottom + spacing;
    }
    scroll.Content().SetSize(kVertical, spans.empty() ? 0 : spans.back().bottom + padding.bottom);
    // The scroll view counts the other way, with 1 at the top.
    scroll.SetVerticalNormalizedPosition(1 - position);
    ShowVisibleRows();
}

void RecyclingList::JumpTo(int index) {
    if (needsReload) Reload();
    const int last = static_cast<int>(spans.size()) - 1;
    // The first row scrolls to 0 rather than to its own top, which keeps the padding above it in
    // view. An index past the end means the last row.
    SetScrollPosition(index <= 0 || last < 0 ? 0 : spans[static_cast<std::size_t>(std::min(index, last))].top);
}

void RecyclingList::SetScrollPosition(float position) {
    if (needsReload) Reload();
    scroll.SetOffset(kVertical, position);
    ShowVisibleRows();
}

int RecyclingList::FirstVisibleIndex() const {
    // Finds the first row whose bottom lies below the top edge, or the row count if there is none.
    const auto first = std::ranges::upper_bound(spans, ScrollPosition() + kSliver, {}, &Span::bottom);
    return static_cast<int>(first - spans.begin());
}

ListRow* RecyclingList::ViewAt(int index) const {
    for (const View& view : views) {
        if (view.inUse && view.row && view.row->index == index) return view.row.Get();
    }
    return nullptr;
}

std::vector<ListRow*> RecyclingList::VisibleRows() const {
    std::vector<ListRow*> rows;
    for (const View& view : views) {
        if (view.inUse && view.row) rows.push_back(view.row.Get());
    }
    std::ranges::sort(rows, {}, &ListRow::index);
    return rows;
}

void RecyclingList::LateUpdate() {
    if (needsReload) Reload();
    ShowVisibleRows();
}

ListRow& RecyclingList::Take(Kind kind, const std::function<ListRow&(GameObject&)>& make) {
    // Views whose row was destroyed must go first, as the loop below reads the index of free rows.
    std::erase_if(views, [](const View& view) { return !view.row; });
    View* taken = nullptr;
    for (View& view : views) {
        // A row gets its former view back, so that what points at that view stays right across a reload.
        if (!view.inUse && view.kind == kind && (!taken || view.row->index == rowBeingFilled)) taken = &view;
    }
    if (!taken) taken = &views.emplace_back(View{kind, make(scroll.Content().gameObject()), false});
    taken->inUse = true;

    ListRow& row = *taken->row;
    // ShowVisibleRows sets this number just before it calls the source, so a source should take
    // rows only from within RowView.
    row.index = rowBeingFilled;
    const Span span = spans[static_cast<std::size_t>(row.index)];
    RectOf(row).DockTop(span.bottom - span.top, {padding.left, span.top, padding.right, 0});
    row.gameObject().SetActive(true);
    return row;
}

void RecyclingList::ReleaseOutside(int first, int end) {
    for (View& view : views) {
        // A freed row keeps its index, by which Take can find it again.
        if (!view.inUse || !view.row || (view.row->index >= first && view.row->index < end)) continue;
        view.inUse = false;
        view.row->gameObject().SetActive(false);
    }
}

void RecyclingList::ShowVisibleRows() {
    if (!source || !gameObject().ActiveInHierarchy()) return;
    const float bottomEdge = ScrollPosition() + RectOf(*this).Size().y - kSliver;
    const int first = FirstVisibleIndex();
    // Finds the first row that starts at or past the bottom edge. In a view 200 high at position
    // 0, tops of 10, 115 and 220 give 2, so rows 0 and 1 are shown.
    const int below = static_cast<int>(std::ranges::lower_bound(spans, bottomEdge, {}, &Span::top) - spans.begin());
    // The source may have lost rows since the last reload.
    const int end = std::min(below, source->RowCount());

    // Freeing comes before filling, so that the rows which just left can serve those coming in.
    ReleaseOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (ViewAt(index)) continue;
        rowBeingFilled = index;
        source->RowView(*this, index);
    }
}

}  // namespace tanwick
