#pragma once
// Connecting a signal to a handler so that an exception thrown by the handler
// is caught at the slot and goes to the application's exception handler:
// nothing may be thrown out of a slot while Qt emits a signal.
#include <QObject>
#include <type_traits>
#include <utility>
#include "platform/ui/application.h"

namespace qb {

// handler is a callable taking the signal's arguments or none, or a member
// function of context's class taking either.
//   connectGuarded(ButtonStart, &QPushButton::clicked, this, [this] { ButtonStartClick(this); });
//   connectGuarded(timer, &QTimer::timeout, this, &TFMain::tick);
template <typename Sender, typename SignalOwner, typename R, typename... Args, typename Context,
          typename Handler>
QMetaObject::Connection connectGuarded(const Sender *sender, R (SignalOwner::*signal)(Args...),
                                       Context *context, Handler handler,
                                       Qt::ConnectionType type = Qt::AutoConnection)
{
    static_assert(std::is_base_of_v<SignalOwner, Sender>, "signal of another class");
    return QObject::connect(
        sender, signal, context,
        [context, handler = std::move(handler)](Args... args) {
            (void)context; // used by member-function handlers only
            guarded([&] {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    if constexpr (std::is_invocable_v<Handler, Context *, Args...>)
                        (context->*handler)(args...);
                    else
                        (context->*handler)();
                } else if constexpr (std::is_invocable_v<Handler &, Args...>) {
                    handler(args...);
                } else {
                    handler();
                }
            });
        },
        type);
}

} // namespace qb
