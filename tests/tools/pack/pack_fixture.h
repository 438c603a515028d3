/*
 * Gives each packer test its own temporary content, output and cache folders. A test writes
 * sources and packs them, then reads the results back as files, tables or archives. The folders
 * last for the whole test, so a second pack meets the output and cache of the first.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/archives/archive.h"
#include "engine/archives/text_asset.h"
#include "engine/core/files.h"
#include "engine/scene/engine.h"
#include "pack/packer.h"

namespace drevan::pack {

/// A content folder to write sources into, and what the packer makes of it.
class PackFixture : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    // Adds or replaces the given files and leaves the others, so Pack() without files packs the
    // folder as it stands.
    void Write(const Files& files) const {
        for (const auto& [path, text] : files) {
            WriteFileAtomic(folders.content / path, text);
        }
    }

    Summary Pack(const Files& files = {}) const {
        Write(files);
        return pack::Pack(folders);
    }

    /// What packing just these files complains of.
    std::string ErrorOf(const Files& files) const {
        // Sources of an earlier call would add their own errors. Output and cache are kept.
        std::filesystem::remove_all(folders.content);
        try {
            Pack(files);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    std::string Output(const std::string& path) const { return ReadFile(folders.out / path); }
    nlohmann::json Table(const std::string& name) const {
        return nlohmann::json::parse(Output("tables/" + name + ".json"));
    }

    /// The built-in resources, for an empty name.
    std::shared_ptr<Archive> Open(const std::string& archive = {}) const {
        // Opened from bytes in memory, so a later pack cannot change an archive already open.
        return Archive::FromBytes(Output(archive.empty() ? "resources.zip" : "archives/" + archive + ".zip"));
    }

    std::string Bytes(const std::string& archive, const std::string& asset) const {
        const auto text = Open(archive)->Load<TextAsset>(asset);
        return text ? text->bytes : "absent";
    }

    Engine engine;
    TemporaryDirectory root;
    // Must stay below root, whose path it uses when it is initialised.
    Folders folders{root.path() / "content", root.path() / "out", root.path() / "cache"};
};

} // namespace drevan::pack
