// Sources that travel as they are, or nearly.

#include "engine/core/strings.h"
#include "pack/options.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

/// The file's name without its last extension and its language: "home.theme" of "home.theme.xml".
std::string StemOf(const Job& job) {
    // Only the last extension goes, then a language before it: with "en" among the Languages,
    // title.en.png and title.png both give "title".
    std::string stem = std::filesystem::path(FileNameOf(job.path())).stem();
    for (const std::string_view language : Languages) {
        if (stem.ends_with(fmt::format(".{}", language))) {
            stem.resize(stem.rfind('.'));
        }
    }
    return stem;
}

std::string ExtensionOf(std::string_view path) {
    const std::string extension = std::filesystem::path(FileNameOf(path)).extension();
    return extension.empty() ? ".bytes" : extension;
}

std::string WithoutPackLines(std::string_view text) {
    // Stops at the first line that is no pack line, so a later one stays in the text. Without a
    // line break, min falls back to the last character and the whole text is removed.
    while (text.starts_with("# pack:") || text.starts_with("<!-- pack:")) {
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
    }
    return std::string(text);
}

void Copy(Job& job) {
    job.Emit(job.DestinationOf(StemOf(job)), ExtensionOf(job.path()), WithoutPackLines(job.text()));
}

void CopyLinked(Job& job) {
    // The link supplies the name and the destination, its target the extension and the bytes.
    // Trimmed, as a line break after the path would count as part of it.
    const std::string target(Trim(WithoutPackLines(job.text())));
    job.Emit(job.DestinationOf(StemOf(job)), ExtensionOf(target), job.Read(target));
}

/// The text stays untouched, so that the game's errors name the right lines.
void CopyXml(Job& job) {
    pugi::xml_document document;
    ParseXml(job.path(), job.text(), document);
    Destination destination = job.DestinationOf(StemOf(job));
    const bool isBuiltIn = destination.kind == Destination::Kind::BuiltIn;
    const std::string contentPath = job.path().substr(0, job.path().rfind('.'));

    const pugi::xml_node root = document.document_element();
    // A scene is named by its attribute and not by its file: name="Intro" gives Scenes/Intro, in
    // whatever kind and archive the options chose.
    if (root.name() == std::string_view("Scene")) {
        if (root.attribute("name").empty()) {
            job.Fail(LineAt(job.text(), root.offset_debug()), "a scene needs a name");
        }
        destination.name = std::string("Scenes/") + root.attribute("name").value();
    }
    job.Emit(destination, ".xml", job.text());

    // Includes know a layout by its content path.
    const bool isDerived = job.path().find('>') != std::string::npos;
    // This copy is a piece and not an asset, because each `pack:` line of the file adds one, and
    // KeepOneXml then leaves a single asset. It is left out when the main copy already has that
    // name but for case.
    if (isBuiltIn && !isDerived && ToLower(destination.name) != ToLower(contentPath)) {
        job.Contribute(Destination::BuiltIn(contentPath), job.text());
    }
}

/// A layout that several `pack:` lines send elsewhere still has only one content path.
void KeepOneXml(const Destination& destination, const std::vector<Piece>& pieces, Output& output) {
    // Any piece would do, as they all carry the whole text of the same file.
    output.Emit(destination, ".xml", pieces.front().bytes);
}

void ConvertJson(Job& job) {
    const std::string text = ParseJson(job.path(), job.text()).dump();
    if (job.Option("sandbox")) {
        job.Emit(Destination::SandboxTable(job.name()), ".json", text);
        return;
    }
    const Destination destination = job.DestinationOf(StemOf(job));
    if (!job.Option("container")) {
        job.Emit(destination, ".json", text);
        return;
    }
    // The same text goes out twice: in a container at the destination, and as plain JSON in a
    // sandbox table.
    job.Emit(destination, ".bytes", InContainer(text));
    // An archive called "table" adds nothing to the name: "items" in it stays "items", while
    // "items" in the archive "ui" becomes "ui/items".
    const bool isBare = destination.archive.empty() || destination.archive == "table";
    job.Emit(Destination::SandboxTable(isBare ? destination.name : destination.archive + "/" + destination.name),
             ".json", text);
}

const Converter copy({.name = "copy", .endings = {""}, .convert = Copy});
const Converter linked({.name = "link", .endings = {".link"}, .convert = CopyLinked});
const Converter xml({.name = "xml", .endings = {".xml"}, .convert = CopyXml, .merge = KeepOneXml});
const Converter json({.name = "json", .endings = {".json"}, .convert = ConvertJson});

} // namespace
} // namespace drevan::pack
