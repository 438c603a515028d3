// The rates page of every gacha on offer, in each language, worked out from the pool that the server draws from.
// The template says where the gachas and the texts are:
//
//     <!-- pack: gachas=gacha/sandbox_gachas.json texts=gacha/strings.tsv,units/roster/strings.tsv -->
//     <h1>{title}</h1> ... {rows} ... {note}

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

/// Texts by key, then by language.
using Texts = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

// The header's cells name the languages, so the files need not share one order of columns. Where
// two files give the same key and language, the later file in the list wins.
Texts ReadTexts(Job& job, const std::string& files) {
    Texts texts;
    for (const std::string& file : Split(files, ',')) {
        const std::string path(Trim(file));
        const Tsv table = Tsv::Parse(path, job.Read(path));
        for (const Tsv::Row& row : table.rows) {
            for (size_t column = 1; column < table.header.cells.size() && column < row.cells.size(); ++column) {
                // A line break is written in the table as a backslash and an n, two characters,
                // since a row cannot span lines.
                texts[row.cells[0]][table.header.cells[column]] = ReplaceAll(row.cells[column], "\\n", "<br>");
            }
        }
    }
    return texts;
}

/// The name that the unit icons give a rarity.
std::string_view RarityKey(int rarity) {
    // Tested from the top: 7 and above, then 5 and 6, then everything lower.
    return rarity >= 7 ? "HO_SOR_08" : rarity >= 5 ? "HO_SOR_07" : "HO_SOR_06";
}

std::string WithoutPackLines(std::string_view text) {
    // Repeats for as long as such a line comes first. If the last one has no newline, the minimum
    // is the index of the final character and the whole text is removed.
    while (text.starts_with("<!-- pack:")) {
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
    }
    return std::string(text);
}

// Holds references to the job and the texts, so both must outlive it. The language is kept as a
// string because the inner map, unlike the outer one, cannot be searched with a view.
class RatesPage {
public:
    RatesPage(Job& job, const Texts& texts, std::string_view language)
        : _job(job), _texts(texts), _language(language) {}

    std::string Text(std::string_view key) const {
        const auto found = _texts.find(key);
        if (found == _texts.end() || !found->second.contains(_language)) {
            // Relies on Fail not returning, since the next statement uses `found`.
            _job.Fail(0, fmt::format("the texts named by the template lack {}", key));
        }
        return found->second.at(_language);
    }

    /// Each rarity from the highest, with its share of the draws, then each of its units with an equal part of it.
    std::string Rows(const Json& pool) const {
        // Keyed by number and not by the JSON's text, so that 10 would come before 9.
        std::map<int, int, std::greater<>> weights;
        int total = 0;
        for (const auto& [rarity, weight] : pool.at("rarities").items()) {
            weights[std::stoi(rarity)] = weight.get<int>();
            total += weight.get<int>();
        }
        // Guards the division below, which needs a total above 0.
        if (total <= 0) {
            _job.Fail(0, "a pool has no weights");
        }
        std::string rows;
        for (const auto& [rarity, weight] : weights) {
            // The weights need not add up to 100. With 10, 30 and 160 the total is 200 and the
            // shares are 5.0%, 15.0% and 80.0%.
            const double share = 100.0 * weight / total;
            // The number is turned back into a key, so the pool must write a rarity the same way
            // under "rarities" and "units"; a rarity without a list of units makes `at` throw.
            const Json& units = pool.at("units").at(std::to_string(rarity));
            rows += fmt::format("<tr><th>{}</th><td>{:.1f}%</td></tr>\n", Text(RarityKey(rarity)), share);
            for (const Json& unit : units) {
                // Divides the unrounded share: four units under 15% show 3.75% each. An empty list
                // never gets here, so there is no division by zero.
                rows += fmt::format("<tr><td>{}</td><td>{:.2f}%</td></tr>\n",
                                    Text(fmt::format("UNIT_NA_{}", unit.get<int>())), share / double(units.size()));
            }
        }
        return rows;
    }

    // Ends in a newline because ConvertRates replaces "{note}" together with the newline after it;
    // an empty result therefore removes the line.
    std::string Note(const Json& pool) const {
        if (!pool.contains("lastAtLeast")) {
            return {};
        }
        const std::string rarity = Text(RarityKey(pool.at("lastAtLeast").get<int>()));
        return fmt::format("<p>{}</p>\n", ReplaceAll(Text("GACHA_RATES_LAST_AT_LEAST"), "{0}", rarity));
    }

private:
    Job& _job;
    const Texts& _texts;
    std::string _language;
};

// The gachas and texts are read once, then every gacha gives one page for each language. Both
// options must be there, as they are used unchecked after the test.
void ConvertRates(Job& job) {
    const std::optional<std::string> gachasPath = job.Option("gachas");
    const std::optional<std::string> textFiles = job.Option("texts");
    if (!gachasPath || !textFiles) {
        job.Fail(1, "the template names its gachas and its texts: gachas=FILE texts=FILE,FILE");
    }
    const Json offer = ParseJson(*gachasPath, job.Read(*gachasPath));
    const Texts texts = ReadTexts(job, *textFiles);
    const std::string page = WithoutPackLines(job.text());
    for (const Json& gacha : offer.at("gachas")) {
        // A gacha names its pool, so several may share one and show the same rates.
        const Json& pool = offer.at("pools").at(gacha.at("pool").get<std::string>());
        for (const std::string_view language : Languages) {
            const RatesPage rates(job, texts, language);
            // Each replacement works on the result of the one before, so a later placeholder
            // inside an inserted text would be filled in too.
            std::string html = ReplaceAll(page, "{title}", rates.Text(gacha.at("name").get<std::string>()));
            html = ReplaceAll(html, "{heading}", rates.Text("HO_GSA_02"));
            html = ReplaceAll(html, "{rows}", rates.Rows(pool));
            // A page without a note has no line for it.
            html = ReplaceAll(html, "{note}\n", rates.Note(pool));
            // For category 1 and number 2 the English page goes to "en/info/gacha/gacha/1/2".
            job.Emit(Destination::Web(fmt::format("{}/info/gacha/gacha/{}/{}", language,
                                                  gacha.at("category").get<int>(), gacha.at("no").get<int>())),
                     ".html", std::move(html));
        }
    }
}

const Converter rates({.name = "gacha-rates", .endings = {".rates.html"}, .convert = ConvertRates});

} // namespace
} // namespace drevan::pack
