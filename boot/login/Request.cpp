/*
 * Loads configuration text from a web address or from the built-in resources and hands both
 * outcomes to a callback in the same Result form. Each load is a coroutine that checks once per
 * frame until its source is finished, then calls back. Success carries the text without a byte
 * order mark, failure carries an error text.
 */
#include "boot/login/Request.h"

#include "base/Format.h"
#include "boot/login/HttpGet.h"
#include "engine/asset/ResourceRequest.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/task/Wait.h"

#include <memory>

namespace www {

namespace {

std::string WithoutBom(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF) {
        text.erase(0, 3);
    }
    return text;
}

}  // namespace

// Address and callback are taken by value: the coroutine outlives the caller's arguments once it
// suspends.
Engine::Task Request::LoadRemoteUri(std::string uri, Callback callback, Engine::StallLimit stall) {
    Engine::Debug::LogWarning(Text::Format("LoadRemoteUri : {0}", uri));
    // Owned by the task: released when it ends, also when its object goes first.
    const auto get = std::make_unique<HttpGet>(uri, stall);
    while (!get->Poll()) co_await Engine::WaitForNextFrame();
    const Result result = get->ok() ? Result{true, WithoutBom(get->body())} : Result{false, get->error()};
    if (callback) callback(result);
}

Engine::Task Request::LoadLocalUri(std::string uri, Callback callback) {
    const std::shared_ptr<Engine::ResourceRequest> request = Engine::Resources::LoadAsync<Engine::TextAsset>(uri);
    while (request && !request->isDone()) co_await Engine::WaitForNextFrame();
    // A null request skips the wait and ends in the same "not exists asset" error as a missing
    // asset.
    const auto text = request ? request->GetAsset<Engine::TextAsset>() : nullptr;
    const Result result =
        text ? Result{true, WithoutBom(text->text())} : Result{false, Text::Format("{0} not exists asset", uri)};
    if (callback) callback(result);
}

std::string Request::EscapeSegment(std::string_view segment) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : segment) {
        // Without the cast a byte above 0x7F could be negative and index outside hex. A slash,
        // 0x2F, gives 2 and 15, hence "%2F", so it cannot split the segment.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace www
