#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;

// What a web request got back. The status is 0 when no answer came; the error is empty only for a whole answer
// with a status below 400 (an error status keeps its body).
struct WebResponse {
    long status = 0;
    std::string body;
    std::string error;
    bool ok() const { return error.empty(); }
};

struct WebRequestOptions {
    double timeoutSeconds = 30.0;     // for the whole exchange, connecting included
    size_t maxBytes = 4 * 1024 * 1024;  // a longer body fails the request
    long maxRedirects = 5;
};

namespace detail {
struct WebTransfer;
}

// A GET over http or https (TLS verified; redirects stay on those two), carried out by the engine while the frames
// run, so it never holds up a frame.
class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;

    // The callback gets the answer, a failure included, between frames and never inside Get. It is dropped,
    // and the exchange ended, once its owner is destroyed; with no owner it is always called.
    static WebRequest Get(const std::string& url, Object* owner, Callback callback, WebRequestOptions options = {});

    WebRequest() = default;
    // Ends the exchange; the callback is never called. Harmless once answered.
    void Abort();

private:
    explicit WebRequest(std::weak_ptr<detail::WebTransfer> transfer) : transfer_(std::move(transfer)) {}
    std::weak_ptr<detail::WebTransfer> transfer_;
};

}  // namespace engine
