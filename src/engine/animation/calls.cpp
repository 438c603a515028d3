/*
 * Resolves strings of handler calls to receivers, then either sends them or merely checks them.
 * Both entry points go through Address, so a check follows the same search as the sending. Address
 * resolves the whole string before anything is sent, so one call without a taker holds back all of
 * them.
 */
#include "engine/animation/calls.h"

#include "engine/animation/target.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace drevan::animation {
namespace {

struct Delivery {
    Ref<SceneObject> receiver;
    std::string handler;
    std::string argument;
};

bool Accepts(const SceneObject& object, const Delivery& delivery) {
    return std::ranges::any_of(object.componentList(), [&](const auto& component) {
        // The argument counts too: an object that lists the handler but does not accept the
        // argument is passed over, and the search goes on to its parent.
        const Handler* handler = component->schema().FindHandler(delivery.handler);
        return handler && handler->accepts(delivery.argument);
    });
}

std::vector<Delivery> Address(SceneObject& root, std::string_view node, std::string_view calls) {
    std::vector<Delivery> deliveries;
    for (const std::string& part : Split(calls, ';')) {
        const std::string call(Trim(part));
        if (call.empty()) {
            continue;
        }
        // For "OnHit(2)" `open` is 5, which gives the handler "OnHit" and an argument of 8 - 5 - 2
        // = 1 character, "2".
        const size_t open = call.ends_with(')') ? call.find('(') : std::string::npos;
        Delivery delivery{FindNode(root, node), call.substr(0, open),
                          open == std::string::npos ? "" : call.substr(open + 1, call.size() - open - 2)};
        while (delivery.receiver && !Accepts(*delivery.receiver, delivery)) {
            delivery.receiver = delivery.receiver->parent();
        }
        if (!delivery.receiver) {
            throw std::runtime_error(fmt::format("no handler takes the call '{}' of {}", call, root.path()));
        }
        deliveries.push_back(std::move(delivery));
    }
    return deliveries;
}

} // namespace

void SendCalls(SceneObject& root, std::string_view node, std::string_view calls) {
    Guarded("an animation's call", [&] {
        for (const Delivery& delivery : Address(root, node, calls)) {
            // A call sent earlier in the loop may have destroyed this receiver.
            if (delivery.receiver) {
                delivery.receiver->SendToHandlers(delivery.handler, delivery.argument);
            }
        }
    });
}

void CheckCalls(SceneObject& root, std::string_view node, std::string_view calls) {
    Address(root, node, calls);
}

} // namespace drevan::animation
