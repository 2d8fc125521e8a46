#pragma once

#include <filesystem>
#include <string>

#include "engine/core/data.hpp"
#include "engine/core/list.hpp"

namespace nw {

/// The publisher's ids, hosts and links. `assets/config.yaml` holds the defaults and explains each.
struct Config {
    struct AdIds {
        std::string app;
        std::string banner;
        std::string interstitial;
        std::string rewarded;
    };
    struct Ads {
        bool removed = false;
        AdIds ids;
        AdIds test_ids;
    };
    struct Network {
        std::string bucket;
        std::string ranking_host;
        std::string probe_host;
        std::string ca_file;
        double timeout = 0;
    };
    struct Store {
        std::string host;
        std::string ios_host;
        std::string developer;
        List<std::string> other_apps;
    };
    struct Links {
        std::string support_mail;
        std::string homepage;
        std::string privacy_policy;
        std::string terms;
    };
    struct Social {
        std::string twitter_host;
        std::string twitter_account;
        std::string facebook_host;
        std::string facebook_page_id;
        std::string facebook_page_name;
        std::string instagram_host;
    };

    /// The defaults, with what the file says laid over them when one is given. Throws a `Fault` that names the file
    /// and line of an unknown key or a bad value.
    static Config load(const std::filesystem::path& overrides = {});

    std::string package;
    Ads ads;
    Network network;
    Store store;
    Links links;
    Social social;
};

}  // namespace nw
