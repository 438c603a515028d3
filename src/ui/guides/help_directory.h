#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/text/localized_define.h"
#include "engine/core/asset.h"
#include "engine/core/schema.h"

namespace drevan {

/// What both levels of the help directory have: two keys of the string table, and the distributions that show it.
struct HelpDirectoryBase {
    std::string m_titleLangId = "NoTitle";
    std::string m_textLangId = "NoText";
    bool m_isDomestic = true;
    bool m_isInternational = true;

    const std::string& TitleLangId() const { return m_titleLangId; }
    const std::string& LangId() const { return m_textLangId; }
    bool IsDomestic() const { return m_isDomestic; }
    bool IsInternational() const { return m_isInternational; }
    /// Whether a build of that distribution shows it.
    bool IsShown(bool isDomesticRom, bool isInternationalRom) const {
        return (m_isDomestic && isDomesticRom) || (m_isInternational && isInternationalRom);
    }
    RECORD(HelpDirectoryBase);
};

/// One help page: its title key names it in lists and dialogs, its text key is the body.
struct HelpSubDirectory : HelpDirectoryBase {
    HelpSubDirectory Clone() const { return *this; }
    RECORD(HelpSubDirectory, HelpDirectoryBase);
};

/// A topic, which holds pages. Its row in the topic list shows the text of its text key.
struct HelpMainDirectory : HelpDirectoryBase {
    bool m_isSub = true;
    std::vector<HelpSubDirectory> m_subDirectory;
    bool m_isHelpText = false;

    bool isSub() const { return m_isSub; }
    bool isText() const { return m_isHelpText; }
    HelpMainDirectory Clone() const { return *this; }

    void AddDirectory() { m_subDirectory.emplace_back(); }
    void AddDirectory(int insertIndex);
    void AddDirectory(HelpSubDirectory item) { m_subDirectory.push_back(std::move(item)); }
    void DeleteDirectory(int index);
    void ClearDirectory() { m_subDirectory.clear(); }
    /// None for an index outside the list.
    std::optional<HelpSubDirectory> GetDirectoryData(int index) const;
    void SetHelpSubDirectory(int index, HelpSubDirectory item);
    int DirectoryLength() const { return int(m_subDirectory.size()); }
    std::vector<HelpSubDirectory>& GetList() { return m_subDirectory; }
    const std::vector<HelpSubDirectory>& GetList() const { return m_subDirectory; }
    void SetDomesticFlag(int index, bool isOn);
    void SetInternationalFlag(int index, bool isOn);
    /// One place later or earlier, staying within the list.
    void MoveDirectory(bool isNext, int moveTargetIndex);
    void MoveDirectory(int insertIndex, int moveTargetIndex);

    RECORD(HelpMainDirectory, HelpDirectoryBase);
};

struct HelpDirectoryWrapper2 {
    std::vector<HelpMainDirectory> m_mainDirectory;

    HelpDirectoryWrapper2 Clone() const { return *this; }
    /// The topics that this distribution shows, each with only its pages that it shows; none left empty.
    std::vector<HelpMainDirectory> FilteredTopics(bool isDomesticRom = LocalizedDefine::IsDomesticRom,
                                                  bool isInternationalRom = LocalizedDefine::IsInternationalRom) const;
    RECORD(HelpDirectoryWrapper2);
};

/// The help directory as it ships, in the archive "help".
struct HomeHelpData2 : Asset {
    static constexpr std::string_view kArchive = "help";
    HelpDirectoryWrapper2 m_wrapperData;

    static std::string GetAssetName() { return "HomeHelpData2"; }
    void AddDirectory() { m_wrapperData.m_mainDirectory.emplace_back(); }
    void AddDirectory(int insertIndex);
    void AddDirectory(HelpMainDirectory item) { m_wrapperData.m_mainDirectory.push_back(std::move(item)); }
    /// A copy; none for an index outside the list.
    std::optional<HelpMainDirectory> GetData(int index) const;
    std::vector<HelpMainDirectory> GetList() const { return m_wrapperData.m_mainDirectory; }
    RECORD(HomeHelpData2);
};

/// Help data made at run time rather than loaded.
struct HomeHelpDataWrapper {
    std::shared_ptr<HomeHelpData2> m_helpData2;

    void CreateInstance2() { m_helpData2 = std::make_shared<HomeHelpData2>(); }
    void SetHelpData2(HelpDirectoryWrapper2 data);
    std::shared_ptr<HomeHelpData2> GetHelpData2() const { return m_helpData2; }
};

} // namespace drevan
