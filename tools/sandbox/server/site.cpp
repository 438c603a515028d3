/*
 * Serves GET requests: an archive for names under "assets/", otherwise a file from the web folder
 * or a page built by a handler. ServeSite shortens the path with RequestName, which the server
 * also uses to find faults and to name log entries. Files come before handlers, so a file hides a
 * page of the same name. File reads go through ReadBelow, which decides what a path may look like.
 */
#include "sandbox/server/site.h"

#include <fmt/format.h>

#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "sandbox/core/route.h"
#include "sandbox/server/manifest.h"

namespace drevan::sandbox {
namespace {

constexpr std::string_view kAssets = "assets/";
constexpr const char* kHtml = "text/html; charset=utf-8";

/// None for a path that would leave the folder.
std::optional<std::string> ReadBelow(const std::filesystem::path& folder, const std::string& path) {
    // Refuses "a/../b", hidden names and empty pieces. The last also stops "/a", an absolute path
    // that would replace `folder` when joined to it. A zero byte would end the name early for the
    // system.
    const bool plain = std::ranges::none_of(Split(path, '/'), [](const std::string& piece) {
        return piece.empty() || piece.starts_with('.') || piece.find('\0') != std::string::npos;
    });
    return plain ? TryReadFile(folder / path) : std::nullopt;
}

/// The client packs a page's parameters into `p` as Base64, escaping nothing.
void ReadParameters(std::string_view text, Fields& fields) {
    for (const std::string& pair : SplitWords(text, "&")) {
        // Splits at the first sign only, so a value may hold more of them, such as Base64 padding.
        // Pairs without a sign are ignored, and a later pair replaces an earlier one.
        if (const auto sign = pair.find('='); sign != std::string::npos) {
            fields[pair.substr(0, sign)] = pair.substr(sign + 1);
        }
    }
    // "p=YT0x" unpacks to "a=1". Taking `p` out before the call is what ends the recursion: left
    // in place, it would be found again each time. Text that does not decode adds nothing.
    if (const auto packed = fields.extract("p")) {
        ReadParameters(Base64Decode(UrlDecode(packed.mapped())).value_or(""), fields);
    }
}

// The body goes in as it stands, so whatever builds it must already have escaped it. A missing
// page.css only leaves the style empty.
Outgoing Framed(const Host& host, const std::string& language, const std::string& body) {
    const std::string style = ReadBelow(host.content / "web", "page.css").value_or("");
    return {.body = fmt::format("<!DOCTYPE html>\n<html lang=\"{}\"><head><meta charset=\"utf-8\"><title>Drevan</title>"
                                "<style>\n{}</style></head>\n<body>\n{}</body></html>\n",
                                language, style, body),
            .contentType = kHtml};
}

std::string ContentType(const std::filesystem::path& name) {
    // The extension must match in letter case too: "a.PNG" is sent as plain bytes.
    static const std::map<std::filesystem::path, std::string> types = {
        {".png", "image/png"}, {".jpg", "image/jpeg"}, {".css", "text/css"}};
    return types.contains(name.extension()) ? types.at(name.extension()) : "application/octet-stream";
}

Outgoing ServeArchive(Host& host, const std::string& name) {
    auto bytes = ReadBelow(host.content / "archives", name + ".zip");
    if (!bytes) {
        return {.status = 404, .reason = "there is no such archive"};
    }
    // The manifest alone is built anew for each request, since a rehash may have changed what it
    // lists.
    return {.body = name == kManifestArchive ? ServedManifest(host, std::move(*bytes)) : std::move(*bytes),
            .contentType = "application/zip"};
}

Outgoing ServeWeb(Host& host, const std::string& name, Fields parameters) {
    // Any language but "ja" counts as English.
    const std::string language = parameters["language"] == "ja" ? "ja" : "en";
    // For "help" in Japanese the order is ja/help.html, ja/help, help.html, help. An .html file
    // found by its bare name is put in the frame; one asked for by its full name is sent as it is.
    for (const std::string& path : {language + "/" + name, name}) {
        if (const auto body = ReadBelow(host.content / "web", path + ".html")) {
            return Framed(host, language, *body);
        }
        if (auto bytes = ReadBelow(host.content / "web", path)) {
            return {.body = std::move(*bytes), .contentType = ContentType(path)};
        }
    }
    const Page* page = FindByPath<Page>(name);
    if (!page) {
        return {.status = 404, .reason = "there is no such page"};
    }
    // MatchPath can be dereferenced because FindByPath has just matched this page to the name.
    try {
        // A page only shows what is kept: it is never committed, and runs beside the other readers.
        Call call(host, language, std::move(parameters), *MatchPath(page->path, name), Turn::Shared);
        return Framed(host, language, page->handler(call));
    } catch (const Refusal& refusal) {
        // Only a refusal means that the page is not there; other exceptions pass on to
        // Server::Answer, which makes them a 500.
        return {.status = 404, .reason = refusal.what()};
    }
}

} // namespace

std::string RequestName(const Incoming& request) {
    std::vector<std::string> pieces = SplitWords(request.path, "/");
    // "assets/x/manifest/assetlist" becomes "assets/manifest/assetlist", so a fault or log pattern
    // need not know the second piece. With only two pieces that one is the archive's name and
    // stays.
    if (request.path.starts_with(kAssets) && pieces.size() > 2) {
        pieces.erase(pieces.begin() + 1);
    } else if (!request.isPost) {
        std::erase(pieces, "android");
    }
    return Join(pieces, "/");
}

Outgoing ServeSite(Host& host, const Incoming& request) {
    const std::string name = RequestName(request);
    if (name.starts_with(kAssets)) {
        return ServeArchive(host, name.substr(kAssets.size()));
    }
    Fields parameters;
    ReadParameters(request.query, parameters);
    return ServeWeb(host, name, std::move(parameters));
}

} // namespace drevan::sandbox
