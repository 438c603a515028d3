#include "data/text/localized_define.h"
#include "engine/scene/component.h"

namespace drevan {

/// Shows its object only in some distributions. Only layouts use it.
class ByDistributionUI : public Component {
    COMPONENT(ByDistributionUI, Component);

    void OnEnable() override { object().SetActive(m_CountryCodes[size_t(LocalizedDefine::GetDistributionID())]); }

    /// By distribution id.
    std::array<bool, size_t(LocalizedDefine::DistributionId::Max)> m_CountryCodes{};
};

SCHEMA(ByDistributionUI, FIELDS(m_CountryCodes));

} // namespace drevan
