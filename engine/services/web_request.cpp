/*
 * Carries out web requests on one libcurl multi handle per runtime, without threads of its own.
 * Get wraps the owner, callback and options in a WebTransfer and gives it to the WebRequests
 * module, which holds it until it is answered or no longer wanted. Each EndFrame moves the sockets
 * on, records the exchanges that ended, takes finished and unwanted transfers off the list and
 * only then runs callbacks. Failures to start take the same path, so a callback never runs inside
 * Get.
 */
#include "engine/services/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace engine {

// One exchange. The easy handle keeps raw pointers to this object and to its error buffer, so the
// object must stay at one address and outlive the handle; the destructor frees the handle before
// the members go.
struct detail::WebTransfer {
    CURL* easy = nullptr;
    Ref<Object> owner;
    WebRequest::Callback callback;
    WebRequestOptions options;
    WebResponse response;
    bool done = false;
    bool tooLong = false;
    char curlError[CURL_ERROR_SIZE] = {};

    ~WebTransfer() {
        if (easy) curl_easy_cleanup(easy);
    }
    // Abort empties the callback and a destroyed owner ends the interest; either way the next
    // EndFrame drops the transfer.
    bool wanted() const { return callback && !owner.destroyed(); }
};

namespace {
using detail::WebTransfer;

bool IsWebUrl(const std::string& url) {
    std::string scheme = url.substr(0, url.find("://"));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    // The separator is looked for again because without one substr returns the whole text, and a
    // bare "http" would pass. The scheme is lowered first, so "HTTPS" counts as well.
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<WebTransfer*>(user);
    size_t bytes = size * count;
    // A body of exactly maxBytes is kept: with a limit of 10 and 8 bytes held, a chunk of 2 is
    // added and a chunk of 3 is refused.
    if (transfer.response.body.size() + bytes > transfer.options.maxBytes) {
        transfer.tooLong = true;
        return 0;  // anything short of the whole chunk ends the exchange
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

// Only our own choices differ from libcurl's defaults here; verification is spelled out so it never drifts.
CURL* MakeEasy(const std::string& url, WebTransfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, t.options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl takes whole milliseconds, so 30.0 seconds becomes 30000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.options.timeoutSeconds * 1000.0));
    // Stops an answer whose announced length is over the limit before its body comes; Receive
    // catches those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.options.maxBytes));
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.curlError);
    // Lets Advance get from a finished handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    return easy;
}

std::string Describe(const WebTransfer& t, CURLcode result) {
    // Size comes first: when Receive refuses a chunk, libcurl reports only a write error, which
    // would hide the real reason.
    if (t.tooLong || result == CURLE_FILESIZE_EXCEEDED)
        return "the answer is larger than " + std::to_string(t.options.maxBytes) + " bytes";
    if (result != CURLE_OK) return t.curlError[0] ? t.curlError : curl_easy_strerror(result);
    // libcurl counts a 404 as a success here, so error statuses are turned into errors by hand,
    // and their body stays.
    if (t.response.status >= 400) return "the server answered " + std::to_string(t.response.status);
    return {};
}

// The runtime's exchanges, advanced once a frame after everything else, so answers land between frames.
struct WebRequests : RuntimeModule {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<WebTransfer>> transfers;

    WebRequests() {
        // Static, so the process-wide set-up runs once however many of these modules are made.
        static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (ready) multi = curl_multi_init();
    }
    ~WebRequests() override {
        // Easy handles must leave the multi handle before it is cleaned up; they are freed
        // afterwards, when the transfers are released.
        for (auto& t : transfers) Detach(*t);
        if (multi) curl_multi_cleanup(multi);
    }

    // A request that can't start is answered like any other, at the end of the frame.
    void Start(const std::shared_ptr<WebTransfer>& t, const std::string& url) {
        // Listed before the checks, so that EndFrame finds a failed request and answers it.
        transfers.push_back(t);
        if (!IsWebUrl(url)) {
            Fail(*t, "only http and https addresses are fetched, not '" + url + "'");
            return;
        }
        t->easy = multi ? MakeEasy(url, *t) : nullptr;
        if (!t->easy || curl_multi_add_handle(multi, t->easy) != CURLM_OK) Fail(*t, "the web request couldn't start");
    }

    void EndFrame() override {
        if (transfers.empty()) return;
        Advance();
        // Holds the finished transfers alive after they leave the list. Callbacks wait until the
        // erase is over because one may call Get, which adds to the same list.
        std::vector<std::shared_ptr<WebTransfer>> answered;
        std::erase_if(transfers, [&](const std::shared_ptr<WebTransfer>& t) {
            if (t->done && t->wanted()) answered.push_back(t);
            if (!t->done && t->wanted()) return false;
            Detach(*t);
            return true;
        });
        // A callback may destroy another answer's owner or abort it, so each is checked right before its call;
        // it is moved out first, so aborting its own request inside it frees nothing that is running.
        for (auto& t : answered) {
            if (!t->wanted()) continue;
            WebRequest::Callback callback = std::move(t->callback);
            callback(t->response);
        }
    }

    // Does what the sockets allow without waiting, then records the exchanges that ended.
    void Advance() {
        if (!multi) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        // Reading takes each message off libcurl's queue, so the loop runs until none is left.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebTransfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            // The status has to be stored before Describe, which reads it.
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->response.status);
            t->response.error = Describe(*t, message->data.result);
            // A broken exchange may have left part of a body, which must not pass for an answer.
            if (message->data.result != CURLE_OK) t->response.body.clear();
            t->done = true;
        }
    }

    static void Fail(WebTransfer& t, std::string error) {
        t.response.error = std::move(error);
        t.done = true;
    }

    void Detach(WebTransfer& t) {
        if (t.easy) curl_multi_remove_handle(multi, t.easy);
    }
};
}  // namespace

// The module holds the transfer and the returned request has only a weak reference, so letting go
// of the request doesn't end the exchange.
WebRequest WebRequest::Get(const std::string& url, Object* owner, Callback callback, WebRequestOptions options) {
    auto transfer = std::make_shared<WebTransfer>();
    transfer->owner = Ref<Object>(owner);
    transfer->callback = std::move(callback);
    transfer->options = options;
    Runtime::Current().Module<WebRequests>().Start(transfer, url);
    return WebRequest(transfer);
}

void WebRequest::Abort() {
    // Only the callback goes here; the handle is detached at the next EndFrame. Once the transfer
    // is released, the lock gives null and nothing happens.
    if (auto transfer = transfer_.lock()) transfer->callback = nullptr;
}

}  // namespace engine
