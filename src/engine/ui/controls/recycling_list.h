#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_id.h"
#include "engine/ui/controls/scroll_rect.h"

namespace tanwick {

class RecyclingList;

/// The view of one row. It is used again for any row of its kind, so filling it must rewrite all that it shows.
class ListRow : public Component {
public:
private:
    friend class RecyclingList;
    int index = 0;
};

class ListSource {
public:
    virtual int RowCount() const = 0;
    virtual float RowHeight(int index) const = 0;
    /// Takes a view with `list.TakeRow` and fills it.
    virtual ListRow& RowView(RecyclingList& list, int index) = 0;

protected:
    ~ListSource() = default;
};

/// A vertical list in which only the visible rows have views.
class RecyclingList final : public Component {
public:
    /// Makes `view` a scroll view with a list in it.
    static RecyclingList& Create(GameObject& view, float spacing = 0, Margins padding = {});

    RecyclingList(ScrollRect& scroll, float spacing, Margins padding)
        : scroll(scroll), spacing(spacing), padding(padding) {}

    ScrollRect& Scroll() const { return scroll; }
    /// The source outlives the list. Reloads it, or has an inactive list do so when it is first used.
    void SetSource(ListSource& value);

    /// A free view of this type, or else the one that `make` instantiates under the parent that it is given.
    /// The view is active. `variant` tells apart several templates of one type.
    template <std::derived_from<ListRow> Row, class Make>
    Row& TakeRow(const Make& make, int variant = 0) {
        const auto makeRow = [&](GameObject& parent) -> ListRow& { return make(parent); };
        return static_cast<Row&>(Take({TypeId::Of<Row>(), variant}, makeRow));
    }

    /// The same with a view that the row's template, `Row::Build`, makes.
    template <std::derived_from<ListRow> Row>
    Row& TakeRow() {
        return TakeRow<Row>([](GameObject& parent) -> Row& { return Instantiate(Row::Build, parent); });
    }

    /// Reads all rows anew and scrolls to `position`: 0 is the start, 1 the end.
    void Reload(float position = 0);
    /// Puts the row at the top edge at once, or as near as the end of the list allows.
    void JumpTo(int index);

    /// In canvas units from the start.
    float ScrollPosition() const { return scroll.Offset(kVertical); }
    void SetScrollPosition(float position);

    int FirstVisibleIndex() const;
    /// Null for a row that is out of sight.
    ListRow* ViewAt(int index) const;
    /// From top to bottom.
    std::vector<ListRow*> VisibleRows() const;

    void LateUpdate() override;

private:
    struct Kind {
        TypeId type;
        int variant;
        bool operator==(const Kind&) const = default;
    };
    struct View {
        Kind kind;
        Ref<ListRow> row;
        bool inUse;
    };
    struct Span {
        float top, bottom;
    };

    ListRow& Take(Kind kind, const std::function<ListRow&(GameObject&)>& make);
    void ReleaseOutside(int first, int end);
    void ShowVisibleRows();

    ScrollRect& scroll;
    float spacing;
    Margins padding;
    ListSource* source = nullptr;
    bool needsReload = false;
    int rowBeingFilled = 0;
    std::vector<Span> spans;
    std::vector<View> views;
};

}  // namespace tanwick
