#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

#include <set>
#include <string>

namespace drevan {

class SceneObject;
class Texture;

/// A parsed HTML page. It fetches nothing itself: it names the files it wants, by their whole addresses.
class WebPage {
public:
    using OnLink = Callback<void(const std::string& target)>;

    WebPage(std::string address, std::string html);
    ~WebPage();

    const std::set<std::string>& missingSheets() const;
    /// Parses the page again, which may find further sheets to be missing.
    void AddSheet(const std::string& address, std::string css);
    const std::set<std::string>& pictureAddresses() const;
    void AddPicture(const std::string& address, std::shared_ptr<Texture> picture);

    /// Lays the page out for a view of that size and builds it of texts, images and buttons, from the top left corner
    /// of `parent`. Answers its height. `onLink` gets the target of a tapped link as it is written.
    float Draw(SceneObject& parent, Vec2 viewSize, OnLink onLink);

private:
    class Document;
    std::unique_ptr<Document> _document;
};

} // namespace drevan
