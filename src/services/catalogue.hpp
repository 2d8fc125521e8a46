#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/json.hpp"

/// The records of the promotion catalogue, as the cache and the bucket hold them.
namespace nw::inline Vyr {

/// One promoted app.
struct PACKAGE {
    std::string YOUTUBE_URL;
    std::string WEB_URL;
    int POINT = 0;
    std::string CATEGORY;  ///< For Korean devices.
    std::string CATEGORY_EN;
    std::string AOS_PACKAGE;
    int PRIORITY = 0;  ///< Smaller comes first.
    std::string UPDATE;
    std::string IOS_APPID;
    std::string IMG_URL;  ///< The entry's key: its image's file name, "b_..." for a big card and "s_..." for a small.
    std::string NAME;

    void members(JsonMembers& json);
};

struct DEL_PACKAGE {
    std::string IMG_URL;

    void members(JsonMembers& json) { json("IMG_URL", IMG_URL); }
};

struct FeaturedJson {
    std::string BUCKET;
    int VERCODE = 0;
    int LISTCODE = 0;
    std::vector<DEL_PACKAGE> DEL_AOS_IMG;
    std::vector<DEL_PACKAGE> DEL_IOS_IMG;
    std::vector<Vyr::PACKAGE> PACKAGE;

    /// Throws on a bad document. An entry without an image name can never have a card, and one whose name is not a
    /// plain file name must not: both are left out as they are read, and one line says how many were.
    static FeaturedJson parse(std::string_view text);

    void members(JsonMembers& json) {
        members(json, [](const Vyr::PACKAGE&) { return true; });
    }
    template <class Keep>
    void members(JsonMembers& json, Keep keep) {
        json("BUCKET", BUCKET)("VERCODE", VERCODE)("LISTCODE", LISTCODE);
        json("DEL_AOS_IMG", DEL_AOS_IMG)("DEL_IOS_IMG", DEL_IOS_IMG)("PACKAGE", PACKAGE, keep);
    }
};

struct VerCodeJson {
    int VERCODE = 0;
    int LISTCODE = 0;

    void members(JsonMembers& json) { json("VERCODE", VERCODE)("LISTCODE", LISTCODE); }
};

struct LISTPACKAGE {
    int PRIORITY = 0;
    std::string IMG_URL;

    void members(JsonMembers& json) { json("PRIORITY", PRIORITY)("IMG_URL", IMG_URL); }
};

/// New priorities for the entries of a catalogue.
struct ListJson {
    int LISTCODE = 0;
    std::vector<LISTPACKAGE> PACKAGE;

    void members(JsonMembers& json) { json("LISTCODE", LISTCODE)("PACKAGE", PACKAGE); }
};

/// The first-run marker.
struct CopyDirectory {
    int isCopyDirectory = 0;

    void members(JsonMembers& json) { json("isCopyDirectory", isCopyDirectory); }
};

/// A catalogue entry that has a card.
struct AdList : PACKAGE {
    std::string INSTALLED;  ///< "Y" or "N", as it was when the lists were built.

    bool installed() const { return INSTALLED == "Y"; }
};

/// Whether the name, which comes from the network, stays inside the folder that it is appended to.
bool is_plain_file_name(std::string_view name);

/// A count of names, of which the first few are kept to be logged.
struct NameTally {
    static constexpr std::size_t kNamed = 3;

    int count = 0;
    std::vector<std::string> first;

    void add(const std::string& name);
    /// The count, what they are, and the names kept, ending with "..." when there were more: "5 failed (a, b, c, ...)".
    std::string told(std::string_view what) const;
};

}  // namespace nw::inline Vyr
