/*
 * Keeps one receiver for each pair of object and method, and takes messages to it through the main
 * thread's queue. The receiver is looked up on delivery and not on posting, so one that starts to
 * listen in between still gets the message.
 */
#include "core/native/NativeMessages.h"

#include "core/timers/MainDispatcher.h"
#include "engine/base/App.h"

namespace quorin {

void NativeMessages::Listen(std::string object, std::string method, Receiver receiver) {
    m_Receivers.insert_or_assign({std::move(object), std::move(method)}, std::move(receiver));
}

void NativeMessages::Post(std::string object, std::string method, std::string text) {
    MainDispatcher::Initialize();
    MainDispatcher::QueueOnMainThread(
        [address = Address(std::move(object), std::move(method)), text = std::move(text)] {
            App::Get<NativeMessages>().Deliver(address, text);
        });
}

void NativeMessages::Deliver(const Address& address, const std::string& text) const {
    if (const auto found = m_Receivers.find(address); found != m_Receivers.end()) {
        // A copy, because a receiver may replace itself.
        const Receiver receiver = found->second;
        receiver(text);
    }
}

} // namespace quorin
