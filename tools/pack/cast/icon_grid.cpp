/*
 * Lays icons of one size out on square SVG pages and lists their ids in the same order, so that an
 * id's place in the list tells its page and cell. ConvertIconSheet fills an IconGrid from a sheet
 * and the job's options and then calls Pack, which hands the pages and the list to the job.
 */
#include "pack/cast/icon_grid.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>

#include "pack/converter.h"

namespace drevan::pack {
namespace {

constexpr int kPageSize = 1024;

/// A sheet of `<svg id=... width=... height=...>` children, packed with `as=icon-grid archive=NAME ids=LIST`.
void ConvertIconSheet(Job& job) {
    pugi::xml_document document;
    if (const auto result = document.load_string(job.text().c_str()); !result) {
        job.Fail(0, result.description());
    }
    IconGrid grid;
    grid.archive = job.DestinationOf(job.name()).archive;
    grid.idList = job.Option("ids").value_or("");
    std::ostringstream shared;
    for (const pugi::xml_node child : document.document_element().children()) {
        if (std::string_view(child.name()) != "svg") {
            // Children other than svg, such as defs, are repeated on every page.
            child.print(shared);
            continue;
        }
        std::ostringstream svg;
        child.print(svg);
        // The last icon's size holds for the whole grid, so the icons of a sheet must all have the
        // same size.
        grid.width = child.attribute("width").as_int();
        grid.height = child.attribute("height").as_int();
        grid.icons.push_back({child.attribute("id").value(), svg.str()});
    }
    // Pack divides by the cells on a page, so at least one must fit: 1023 and its gutter just fill
    // the 1024, while an icon of 1024 would leave none.
    if (grid.archive.empty() || grid.idList.empty() || std::min(grid.width, grid.height) < 1 ||
        std::max(grid.width, grid.height) >= kPageSize) {
        job.Fail(0, "an icon grid needs archive=, ids= and icons with a width and a height");
    }
    grid.shared = shared.str();
    grid.Pack(job);
}

const Converter iconSheet({.name = "icon-grid", .endings = {}, .convert = ConvertIconSheet});

} // namespace

std::string SvgFile(int width, int height, std::string_view elements) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height,
                       elements);
}

void IconGrid::Pack(Job& job) const {
    // Cells fill a page from its bottom left corner, each followed by a gutter of one pixel.
    const int columns = kPageSize / (width + 1);
    // Icons of 100 by 50 give 1024 / 101 = 10 columns and 1024 / 51 = 20 rows, so 200 cells.
    const int perPage = columns * (kPageSize / (height + 1));
    // Rounds up: with 200 cells, 201 icons need two pages, and no icons need none.
    std::vector<std::string> pages((icons.size() + perPage - 1) / perPage, shared);
    std::string ids;
    for (int i = 0; i < std::ssize(icons); ++i) {
        const int x = i % columns * (width + 1);
        // SVG's y runs down, so rows are subtracted: at 100 by 50, icon 0 lies at y 974 and icon
        // 10, the first of the second row, at 923.
        const int y = kPageSize - height - i % perPage / columns * (height + 1);
        pages[i / perPage] += fmt::format(R"(<g><svg x="{}" y="{}" width="{}" height="{}">{}</svg></g>)", x, y, width,
                                          height, icons[i].svg);
        ids += icons[i].id + '\n';
    }
    for (size_t page = 0; page < pages.size(); ++page) {
        job.Derive(fmt::format("page{:02}.svg", page), SvgFile(kPageSize, kPageSize, pages[page]),
                   "archive=" + archive);
    }
    job.Emit(Destination::InArchive("idlist", idList), ".txt", ids);
}

} // namespace drevan::pack
