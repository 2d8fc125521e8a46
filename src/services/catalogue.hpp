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

    /// Throws on a bad document. An entry whose image name is not a plain file name is left out with a warning.
    static FeaturedJson parse(std::string_view text);

    void members(JsonMembers& json);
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

}  // namespace nw::inline Vyr
