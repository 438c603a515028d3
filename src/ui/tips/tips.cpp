/*
 * Picks a tip for a waiting screen and hands it to a callback before returning. For pictures,
 * GetTips filters the table by area, a random index picks a tip number, and the number becomes a
 * resource path; tips in words are drawn straight from their own list.
 */
#include "ui/tips/tips.h"

#include "data/text/localized_define.h"
#include "engine/archives/resources.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace drevan {

SCHEMA(TipsParam, FIELDS(m_TipsNo, m_Attribute));
SCHEMA(TipsTextParam, FIELDS(m_TitleText, m_ExplanationText));
SCHEMA(TipsEditTable, FIELDS(m_TipsParamList, m_TipsLoseAreaFightTextList));

std::string Tips::PathTipsImage(int tipsNo, std::string_view language) {
    // The number is padded to two digits, so tip 7 ends in "tips07" and tip 12 in "tips12".
    return Format("Distribution/{0}/Language/{1}/Texture/tips/tips{2:D2}", LocalizedDefine::DistributionABN(),
                  std::string(language), tipsNo);
}

void Tips::ResourceLoadTips(int tipsNo, std::string_view language,
                            const Callback<void(std::shared_ptr<Texture>)>& callback) {
    callback(Resources::Find<Texture>(PathTipsImage(tipsNo, language)));
}

std::shared_ptr<TipsController> TipsController::CreateInstance() {
    return std::make_shared<TipsController>(Resources::Load<TipsEditTable>(TipsEditTable::PATH_RESOURCE));
}

// A missing table becomes an empty one, so the list getters can follow the pointer without a test.
TipsController::TipsController(std::shared_ptr<TipsEditTable> mainAsset)
    : m_TipsList(mainAsset ? std::move(mainAsset) : std::make_shared<TipsEditTable>()) {}

std::vector<TipsParam> TipsController::GetTips(Tips::DispAreaAttr area) const {
    std::vector<TipsParam> tips = TipsParams();
    // A tip must have every bit of `area`. One with attribute 6 (Battle 2 and AreaFight 4) stays
    // for either or both of these and goes for Download (1). For None every tip stays.
    std::erase_if(tips, [area](const TipsParam& tip) { return !tip.IsAttribute(area); });
    return tips;
}

void TipsController::ResourceLoadTipsRandom(Tips::DispAreaAttr area, std::string_view language,
                                            const Callback<void(std::shared_ptr<Texture>)>& callback) const {
    const auto tips = GetTips(area);
    Tips::ResourceLoadTips(tips.empty() ? 1 : tips[Random::Decor::Range(0, int(tips.size()))].TipsNo(), language,
                           callback);
}

void TipsController::ResourceLoadLoseAreaFightTipsRandom(const Callback<void(const TipsTextParam&)>& callback) const {
    // Both branches below yield a temporary that lives until the callback returns, so a callback
    // that wants the tip for longer must copy it.
    const auto& tips = TipsLoseAreaFightTexts();
    callback(tips.empty() ? TipsTextParam() : tips[Random::Decor::Range(0, int(tips.size()))]);
}

} // namespace drevan
