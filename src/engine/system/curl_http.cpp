/*
 * Posts forms over HTTP with libcurl, one at a time and in order, on a worker thread that the
 * first accepted request starts. post() queues a request, work() takes it and sends it, and
 * answer() puts the completion in the mailbox, so it runs where the mailbox delivers and not on
 * the worker. The queue and the count of unanswered requests are guarded by mutex_, and changed_
 * signals new work, finished work and closing alike. Failures and refusals are answered too, with
 * a default response.
 */
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/http.h"
#include "engine/log.h"
#include "engine/mailbox.h"
#include "engine/numbers.h"

namespace velor {
namespace {

// Part of the transfer's time, not added to it, since curl's total timeout covers connecting as
// well.
constexpr long kConnectSeconds = 10;
/// A player who waits longer takes the game for hung.
constexpr long kTransferSeconds = 15;
constexpr std::size_t kLargestAnswer = 32 << 20;

struct Request {
    std::string url;
    std::string form;
    std::weak_ptr<const void> receiver;
    Http::Completion done;
};

// Curl calls this for each chunk as it arrives. Returning less than it was given makes the
// transfer fail, so an answer over the limit is dropped whole, not cut short.
std::size_t collect(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    if (text.size() + count > kLargestAnswer) return 0;
    text.append(bytes, count);
    return count;
}

// Any result but 0 makes curl abort the transfer, so closing need not wait for a slow server.
int abortIfClosing(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(closing)->load();
}

std::string partOf(CURLU* address, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(address, part, &text, 0);
    // Frees curl's copy only after the returned string has been built from it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

/// A form may hold a password, so it travels in the clear only within this machine.
bool isPrivate(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address(curl_url(), curl_url_cleanup);
    // An address without a scheme fails here too, since no flag lets curl assume one.
    if (curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = partOf(address.get(), CURLUPART_SCHEME);
    const std::string host = partOf(address.get(), CURLUPART_HOST);
    return scheme == "https" || (scheme == "http" && isOneOf(host, "localhost", "127.0.0.1", "[::1]"));
}

class CurlHttp final : public Http {
public:
    CurlHttp(Mailbox& mailbox, std::string authorities) : mailbox_(mailbox), authorities_(std::move(authorities)) {}

    ~CurlHttp() override {
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock, or the worker could test it, miss the notification and then
            // sleep for good. Requests still queued are dropped without an answer.
            closing_ = true;
        }
        changed_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    void post(std::string url, std::string form, std::weak_ptr<const void> receiver, Completion done) override {
        Request request{std::move(url), std::move(form), std::move(receiver), std::move(done)};
        if (request.url.empty()) return answer(std::move(request), {});
        if (!isPrivate(request.url)) {
            logLine("request refused: the server's address must be https, or http to this machine");
            return answer(std::move(request), {});
        }
        // Checked and set without the lock, so calls to post() must not overlap.
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(request));
        ++unanswered_;
        changed_.notify_all();
    }

    // Waits until the answers are in the mailbox, not until they are delivered: the completions
    // may still be to run.
    void settle() override {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return unanswered_ == 0; });
    }

private:
    void work() {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> connection(curl_easy_init(), curl_easy_cleanup);
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (closing_) return;
            Request request = std::move(queue_.front());
            queue_.pop_front();

            // Unlocked while sending, so that post() does not block for the length of a transfer.
            lock.unlock();
            HttpResponse response = connection ? send(connection.get(), request) : HttpResponse{};
            answer(std::move(request), std::move(response));
            lock.lock();

            // Lowered only after the answer is posted, which is what settle() relies on.
            --unanswered_;
            changed_.notify_all();
        }
    }

    // The handle is reused, so its connections can be too. It keeps bare pointers to the form, the
    // headers and the body, which must live until the transfer ends; each call sets them anew
    // before performing.
    HttpResponse send(CURL* connection, const Request& request) {
        // Without the empty header a large form first waits for the server's leave to be sent.
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, "Expect:"),
                                                                                  curl_slist_free_all);
        HttpResponse response;
        curl_easy_setopt(connection, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(connection, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(connection, CURLOPT_POSTFIELDS, request.form.data());
        // With the size given, curl does not look for a terminating zero in the form.
        curl_easy_setopt(connection, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.form.size()));
        curl_easy_setopt(connection, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(connection, CURLOPT_WRITEDATA, &response.body);
        setLimits(connection);

        if (const CURLcode result = curl_easy_perform(connection); result != CURLE_OK) {
            logText("request failed: %s", curl_easy_strerror(result));
            // A body received in part is discarded with the response.
            return {};
        }
        // An HTTP error such as 404 is a completed transfer for curl, so it arrives here with its
        // status and body.
        long status = 0;
        curl_easy_getinfo(connection, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        return response;
    }

    /// What every request may do: how it is checked, where it may go, and how long it may take.
    void setLimits(CURL* connection) {
        // Curl calls the progress function, and so abortIfClosing, only with this off.
        curl_easy_setopt(connection, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(connection, CURLOPT_XFERINFOFUNCTION, abortIfClosing);
        curl_easy_setopt(connection, CURLOPT_XFERINFODATA, &closing_);
        curl_easy_setopt(connection, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(connection, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!authorities_.empty()) curl_easy_setopt(connection, CURLOPT_CAINFO, authorities_.c_str());
        // A redirect comes back as a plain 3xx answer, so the form goes to no address that
        // isPrivate() has not seen.
        curl_easy_setopt(connection, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for its timeouts, which do not mix with threads.
        curl_easy_setopt(connection, CURLOPT_NOSIGNAL, 1L);
        // A proxy set in the environment would otherwise carry plain http to this machine
        // elsewhere.
        curl_easy_setopt(connection, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(connection, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(connection, CURLOPT_TIMEOUT, kTransferSeconds);
    }

    void answer(Request request, HttpResponse response) {
        mailbox_.post(
            [receiver = std::move(request.receiver), done = std::move(request.done), response = std::move(response)] {
                // The lock keeps the receiver alive until `done` returns; if it has already gone,
                // the answer is dropped.
                if (const auto alive = receiver.lock()) done(response);
            });
    }

    Mailbox& mailbox_;
    const std::string authorities_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> queue_;
    int unanswered_ = 0;
    // Atomic because curl's callback reads it during a transfer, when the worker does not hold the
    // mutex.
    std::atomic<bool> closing_ = false;
    std::thread worker_;
};

}  // namespace

// The mailbox is kept by reference and must outlive the result, whose destructor may still see a
// last answer posted.
std::unique_ptr<Http> openHttp(Mailbox& mailbox, std::string authorities) {
    return std::make_unique<CurlHttp>(mailbox, std::move(authorities));
}

}  // namespace velor
