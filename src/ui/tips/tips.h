#pragma once

#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "engine/core/schema.h"

namespace drevan {

class Texture;

namespace Tips {

ENUM(DispArea, Download, Battle, AreaFight, Transit, Max);
/// A set of areas.
ENUM(DispAreaAttr, None = 0, Download = 1, Battle = 2, AreaFight = 4, Transit = 8);

constexpr DispAreaAttr ToAttr(DispArea value) {
    return DispAreaAttr(1 << int(value));
}

std::string PathTipsImage(int tipsNo, std::string_view language);
/// Calls back at once; with none when there is no such picture.
void ResourceLoadTips(int tipsNo, std::string_view language, const Callback<void(std::shared_ptr<Texture>)>& callback);

} // namespace Tips

/// A tip that is a picture, and the areas in which it may show.
struct TipsParam {
    int m_TipsNo = 0;
    int m_Attribute = 0;

    int TipsNo() const { return m_TipsNo; }
    bool IsAttribute(Tips::DispAreaAttr attr) const { return (m_Attribute & int(attr)) == int(attr); }

    RECORD(TipsParam);
};

/// A tip in words, as two keys of the string table.
struct TipsTextParam {
    std::string m_TitleText;
    std::string m_ExplanationText;

    RECORD(TipsTextParam);
};

/// A loaded tip of the download page.
struct TipsData {
    std::shared_ptr<Texture> _tex2D;
};

/// Every tip there is.
struct TipsEditTable : Asset {
    static constexpr std::string_view PATH_RESOURCE = "Param/TipsParam";

    std::vector<TipsParam> m_TipsParamList;
    std::vector<TipsTextParam> m_TipsLoseAreaFightTextList;

    RECORD(TipsEditTable);
};

/// Chooses the tips that show while the player waits.
class TipsController {
public:
    static std::shared_ptr<TipsController> CreateInstance();
    explicit TipsController(std::shared_ptr<TipsEditTable> mainAsset = {});

    const std::vector<TipsParam>& TipsParams() const { return m_TipsList->m_TipsParamList; }
    const std::vector<TipsTextParam>& TipsLoseAreaFightTexts() const { return m_TipsList->m_TipsLoseAreaFightTextList; }
    /// Those for all of these areas, in table order.
    std::vector<TipsParam> GetTips(Tips::DispAreaAttr area) const;

    /// Tip 1 when the area has none.
    void ResourceLoadTipsRandom(Tips::DispAreaAttr area, std::string_view language,
                                const Callback<void(std::shared_ptr<Texture>)>& callback) const;
    /// An empty tip when there is none: the caller waits for the answer.
    void ResourceLoadLoseAreaFightTipsRandom(const Callback<void(const TipsTextParam&)>& callback) const;

private:
    std::shared_ptr<TipsEditTable> m_TipsList;
};

} // namespace drevan
