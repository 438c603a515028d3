/*
 * Edits and filters the help directory, a list of topics that each hold a list of pages. Edits go
 * by index through two shared helpers: access outside a list does nothing or gives none, while an
 * insertion is moved to the nearest end. Reads by index give copies, so a changed page has to be
 * written back with `SetHelpSubDirectory`. `FilteredTopics` builds the list for one distribution
 * and leaves the stored directory as it is.
 */
#include "ui/guides/help_directory.h"

#include <algorithm>

namespace drevan {
namespace {

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && size_t(index) < list.size();
}

template <class T>
void InsertAt(std::vector<T>& list, int index, T item) {
    // In a list of three, index -2 inserts at the front and 7 at the end.
    list.insert(list.begin() + std::clamp(index, 0, int(list.size())), std::move(item));
}

} // namespace

SCHEMA(HelpDirectoryBase, FIELDS(m_titleLangId, m_textLangId, m_isDomestic, m_isInternational));
// Adds no fields of its own to those of the base.
SCHEMA(HelpSubDirectory);
SCHEMA(HelpMainDirectory, FIELDS(m_isSub, m_subDirectory, m_isHelpText));
SCHEMA(HelpDirectoryWrapper2, FIELDS(m_mainDirectory));
SCHEMA(HomeHelpData2, FIELDS(m_wrapperData));

void HelpMainDirectory::AddDirectory(int insertIndex) {
    InsertAt(m_subDirectory, insertIndex, HelpSubDirectory());
}

void HelpMainDirectory::DeleteDirectory(int index) {
    if (InRange(m_subDirectory, index)) {
        m_subDirectory.erase(m_subDirectory.begin() + index);
    }
}

std::optional<HelpSubDirectory> HelpMainDirectory::GetDirectoryData(int index) const {
    return InRange(m_subDirectory, index) ? std::optional(m_subDirectory[size_t(index)]) : std::nullopt;
}

void HelpMainDirectory::SetHelpSubDirectory(int index, HelpSubDirectory item) {
    if (InRange(m_subDirectory, index)) {
        m_subDirectory[size_t(index)] = std::move(item);
    }
}

void HelpMainDirectory::SetDomesticFlag(int index, bool isOn) {
    if (InRange(m_subDirectory, index)) {
        m_subDirectory[size_t(index)].m_isDomestic = isOn;
    }
}

void HelpMainDirectory::SetInternationalFlag(int index, bool isOn) {
    if (InRange(m_subDirectory, index)) {
        m_subDirectory[size_t(index)].m_isInternational = isOn;
    }
}

void HelpMainDirectory::MoveDirectory(bool isNext, int moveTargetIndex) {
    // At either end the clamp in `InsertAt` puts the page back where it was.
    MoveDirectory(isNext ? moveTargetIndex + 1 : moveTargetIndex - 1, moveTargetIndex);
}

// `insertIndex` counts in the list without the moved page. In A, B, C, moving 0 to 1 takes A out,
// leaving B, C, and gives B, A, C.
void HelpMainDirectory::MoveDirectory(int insertIndex, int moveTargetIndex) {
    if (!InRange(m_subDirectory, moveTargetIndex)) {
        return;
    }
    HelpSubDirectory page = std::move(m_subDirectory[size_t(moveTargetIndex)]);
    m_subDirectory.erase(m_subDirectory.begin() + moveTargetIndex);
    InsertAt(m_subDirectory, insertIndex, std::move(page));
}

std::vector<HelpMainDirectory> HelpDirectoryWrapper2::FilteredTopics(bool isDomesticRom,
                                                                     bool isInternationalRom) const {
    std::vector<HelpMainDirectory> topics;
    for (const HelpMainDirectory& topic : m_mainDirectory) {
        // A hidden topic hides its pages too, whatever their own flags say.
        if (!topic.IsShown(isDomesticRom, isInternationalRom)) {
            continue;
        }
        HelpMainDirectory kept = topic;
        std::erase_if(kept.m_subDirectory,
                      [&](const HelpSubDirectory& page) { return !page.IsShown(isDomesticRom, isInternationalRom); });
        // A topic shown in both distributions whose pages are all domestic drops out of an
        // international build here.
        if (!kept.m_subDirectory.empty()) {
            topics.push_back(std::move(kept));
        }
    }
    return topics;
}

void HomeHelpData2::AddDirectory(int insertIndex) {
    InsertAt(m_wrapperData.m_mainDirectory, insertIndex, HelpMainDirectory());
}

std::optional<HelpMainDirectory> HomeHelpData2::GetData(int index) const {
    const auto& topics = m_wrapperData.m_mainDirectory;
    return InRange(topics, index) ? std::optional(topics[size_t(index)]) : std::nullopt;
}

void HomeHelpDataWrapper::SetHelpData2(HelpDirectoryWrapper2 data) {
    if (!m_helpData2) {
        CreateInstance2();
    }
    // Replaces the content inside the existing object, so holders of the pointer from
    // `GetHelpData2` see the new data.
    m_helpData2->m_wrapperData = std::move(data);
}

} // namespace drevan
