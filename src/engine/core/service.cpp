#include "engine/core/service.h"

#include "engine/core/log.h"

namespace drevan {

namespace {

/// In order of completed construction, so that a service outlives those whose constructors used it.
std::vector<Service**>& Slots() {
    static auto* slots = new std::vector<Service**>();
    return *slots;
}

} // namespace

void detail::CreateService(Service*& slot, Service* (*create)()) {
    slot = create();
    Slots().push_back(&slot);
}

void RunServices(FramePhase phase) {
    for (size_t i = 0; i < Slots().size(); ++i) { // by index: a service may add another
        Service& service = **Slots()[i];
        try {
            service.RunPhase(phase);
        } catch (...) {
            ReportCurrentException(TypeName(typeid(service)));
        }
    }
}

void DestroyServices() {
    while (!Slots().empty()) {
        Service** slot = Slots().back();
        Slots().pop_back();
        delete std::exchange(*slot, nullptr);
    }
}

} // namespace drevan
