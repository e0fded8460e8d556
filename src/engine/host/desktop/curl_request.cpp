/*
 * Fetches one address through curl's multi interface, so that the transfer moves on only inside
 * `Poll` and the caller never waits for the network. The constructor sets up the transfer and
 * gives it a multi handle of its own. The first `Poll` that finds nothing running turns curl's
 * result into a response, which is kept and returned by later calls.
 */
#include "engine/host/desktop/curl_request.h"

#include <algorithm>
#include <cstddef>

#include <curl/curl.h>

namespace tanwick {
namespace {

// Claims the whole chunk as written, since curl fails a transfer whose callback returns a smaller
// count.
std::size_t DropBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

class CurlRequest final : public HttpRequest {
public:
    CurlRequest(const std::string& address, Seconds timeout) {
        // To curl, zero is no limit at all.
        const long milliseconds = std::max(RoundToInt(timeout.count() * 1000), 1);
        curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, milliseconds);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, DropBody);
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Or giving up would wait for a name look-up that hangs, and the frame with it.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        // With the response already set, `Poll` reports the error without driving a transfer that
        // was never added.
        if (curl_multi_add_handle(pump, transfer) != CURLM_OK) response = HttpResponse{.connectionError = true};
    }
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    // The transfer has to leave the multi handle before either of them is cleaned up.
    ~CurlRequest() override {
        curl_multi_remove_handle(pump, transfer);
        curl_easy_cleanup(transfer);
        curl_multi_cleanup(pump);
    }

    std::optional<HttpResponse> Poll() override {
        if (response) return response;
        int running = 0;
        // The count falls to 0 on success and on failure alike; which of the two it was shows only
        // in the message read below.
        if (curl_multi_perform(pump, &running) == CURLM_OK && running > 0) return std::nullopt;

        int unread = 0;
        const CURLMsg* ending = curl_multi_info_read(pump, &unread);
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 is still an answer: curl ends with CURLE_OK and `connectionError`
        // stays false.
        response = {.connectionError = !ending || ending->data.result != CURLE_OK, .status = static_cast<int>(status)};
        return response;
    }

private:
    CURL* transfer = curl_easy_init();
    CURLM* pump = curl_multi_init();
    std::optional<HttpResponse> response;
};

}  // namespace

std::unique_ptr<HttpRequest> StartCurlRequest(const std::string& address, Seconds timeout) {
    return std::make_unique<CurlRequest>(address, timeout);
}

}  // namespace tanwick
