/*
 * Runs HTTP requests on libcurl's multi interface without blocking. Each exchange owns one easy
 * handle, sets it up in its constructor and adds it to the shared session. A poll of any exchange
 * moves all transfers of the session on, and the session keeps each result until the exchange it
 * belongs to asks. Body bytes reach the exchange through a write callback during those polls;
 * status and headers are read once the transfer has ended.
 */
#include "core/net/CurlExchange.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

namespace quorin {

class CurlSession {
public:
    CurlSession() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
    }

    // The multi handle must go before libcurl's global state. Exchanges hold the session by
    // `shared_ptr`, so this runs after the last of them has removed its transfer.
    ~CurlSession() {
        curl_multi_cleanup(m_Multi);
        curl_global_cleanup();
    }

    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    bool Add(CURL* transfer) { return curl_multi_add_handle(m_Multi, transfer) == CURLM_OK; }

    void Remove(CURL* transfer) {
        curl_multi_remove_handle(m_Multi, transfer);
        // A later transfer may get the same address, and would otherwise seem finished with this
        // one's result.
        m_Finished.erase(transfer);
    }

    /// Moves every transfer on as far as it goes without waiting, and tells how this one ended.
    std::optional<CURLcode> Advance(CURL* transfer) {
        int unused = 0;
        curl_multi_perform(m_Multi, &unused);
        // libcurl hands out each message once, and it may be about another exchange's transfer.
        // Storing it under its handle keeps it for that exchange's next poll.
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &unused)) {
            if (message->msg == CURLMSG_DONE) {
                m_Finished[message->easy_handle] = message->data.result;
            }
        }
        const auto finished = m_Finished.find(transfer);
        return finished == m_Finished.end() ? std::nullopt : std::optional(finished->second);
    }

private:
    CURLM* m_Multi = nullptr;
    std::map<CURL*, CURLcode> m_Finished;
};

namespace {

constexpr long kMaxRedirects = 8;

class CurlExchange final : public NetworkExchange {
public:
    // Headers come first because they can be refused, and then the transfer never joins the
    // session. Either failure is kept in `m_Reply.error` for the first poll to report.
    CurlExchange(std::shared_ptr<CurlSession> session, HttpRequest request)
        : m_Session(std::move(session)), m_Request(std::move(request)) {
        if (!SetHeaders()) {
            m_Reply.error = "A header holds a line break";
            return;
        }
        SetTarget();
        SetMethod();
        if (!m_Session->Add(m_Transfer.get())) {
            m_Reply.error = "The request could not be started";
        }
    }

    // Runs before the members are destroyed, so the handle leaves the session while it is still
    // valid.
    ~CurlExchange() override { m_Session->Remove(m_Transfer.get()); }

    std::optional<NetworkReply> Poll() override {
        if (!m_Reply.error.empty()) {
            return m_Reply;
        }
        const std::optional<CURLcode> result = m_Session->Advance(m_Transfer.get());
        if (!result) {
            return std::nullopt;
        }
        // A reply that breaks off has a status too, which must not pass for success.
        if (m_IsTooLarge || *result == CURLE_FILESIZE_EXCEEDED) {
            // Two ways lead here: libcurl refuses a length announced above the limit, or `Receive`
            // stops a body that grows past it. Callers see one and the same error text.
            return NetworkReply::Failure(std::string(kReplyTooLarge));
        }
        if (*result != CURLE_OK) {
            return NetworkReply::Failure(curl_easy_strerror(*result));
        }
        ReadStatusAndHeaders();
        // Moves the reply out, so a poll after this one would not find it again.
        return std::move(m_Reply);
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_Transfer.get(), option, value);
    }

    void SetTarget() {
        Set(CURLOPT_URL, m_Request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https may not be redirected to plain http; one that began on
        // http may go to either.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, m_Request.url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Covers the whole transfer, redirects included, and not each step.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_Request.timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request would wait for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // A HEAD has no body, but libcurl would hold the limit against the length that it tells.
        if (m_Request.maxReplyBytes > 0 && m_Request.type != ReqType::Head) {
            Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_Request.maxReplyBytes));
        }
        // The callback gets this object's address, so the exchange must stay where it was built.
        Set(CURLOPT_WRITEDATA, this);
        // The plus turns the lambda into a plain function pointer, which a variadic C function
        // such as `curl_easy_setopt` needs.
        Set(
            CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* exchange) {
                return static_cast<CurlExchange*>(exchange)->Receive(data, size * count);
            });
    }

    /// A reply without a length, or one longer than it said, is still held to the limit.
    size_t Receive(const char* data, size_t size) {
        const size_t limit = m_Request.maxReplyBytes;
        // Compares with the room left instead of adding sizes, which could wrap. With a limit of
        // 100 and 90 bytes held, 10 more pass and 11 do not.
        if (limit > 0 && size > limit - std::min(limit, m_Reply.body.size())) {
            m_IsTooLarge = true;
            // Taking fewer bytes than were offered makes libcurl end the transfer with a write
            // error.
            return 0;
        }
        m_Reply.body.append(data, size);
        return size;
    }

    void SetMethod() {
        if (m_Request.type == ReqType::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (m_Request.type != ReqType::Get) {
            // libcurl does not copy these bytes, so `m_Request` must stay unchanged until the
            // transfer ends. The size is given apart, so zero bytes in the body are sent too.
            Set(CURLOPT_POSTFIELDS, m_Request.body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        }
        if (m_Request.type == ReqType::Put) {
            // Setting the post fields has made this a POST; only the verb is replaced.
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
        }
    }

    bool SetHeaders() {
        std::vector<std::string> lines;
        for (const auto& [name, value] : m_Request.headers) {
            // libcurl sends a header with an empty value only when it is written "Name;", since
            // "Name:" would remove it.
            lines.push_back(value.empty() ? name + ";" : name + ": " + value);
        }
        // A name with no value switches off a header that libcurl would add by itself.
        for (const std::string name : {"Accept", "Content-Type", "Expect"}) {
            if (FindHeader(m_Request.headers, name).empty()) {
                lines.push_back(name + ":");
            }
        }
        for (const std::string& line : lines) {
            // A line break inside a name or value would start a further header of its own.
            if (line.find_first_of("\r\n") != std::string::npos) {
                return false;
            }
            // Appending returns the head of the list, often the same pointer. Releasing it first
            // keeps `reset` from freeing the list that it is about to hold.
            m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
        return true;
    }

    void ReadStatusAndHeaders() {
        // Asks for the headers of the last response, not those of the redirects before it.
        constexpr int kLastRequest = -1;
        long status = 0;
        curl_easy_getinfo(m_Transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        m_Reply.status = static_cast<int>(status);
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(m_Transfer.get(), CURLH_HEADER, kLastRequest, header))) {
            m_Reply.headers.emplace_back(header->name, header->value);
        }
    }

    std::shared_ptr<CurlSession> m_Session;
    HttpRequest m_Request;
    NetworkReply m_Reply;
    bool m_IsTooLarge = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, &curl_slist_free_all};
    // Declared last and so destroyed first, while the header list and request body that it points
    // to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Transfer{curl_easy_init(), &curl_easy_cleanup};
};

} // namespace

std::shared_ptr<CurlSession> OpenCurlSession() {
    return std::make_shared<CurlSession>();
}

std::unique_ptr<NetworkExchange> StartCurlExchange(std::shared_ptr<CurlSession> session,
                                                   HttpRequest request) {
    return std::make_unique<CurlExchange>(std::move(session), std::move(request));
}

} // namespace quorin
