/*
 * Builds the configuration from the bundled YAML defaults, with an optional file laid over them,
 * and hands each section to its own reader. A reader first refuses keys it does not know, then
 * fills its struct by position. Most fields are strings, so the order of a reader's values must
 * follow the struct's fields: a swap would still compile.
 */
#include "engine/host/config.hpp"

#include "engine/core/resources.hpp"
#include "engine/host/files.hpp"

namespace nw {
namespace {

Config::AdIds read_ad_ids(const Data& ids) {
    ids.allow_only({"app", "banner", "interstitial", "rewarded"});
    return {ids.at("app").text(), ids.at("banner").text(), ids.at("interstitial").text(), ids.at("rewarded").text()};
}

Config::Ads read_ads(const Data& ads) {
    ads.allow_only({"removed", "ids", "test_ids"});
    return {ads.at("removed").flag(), read_ad_ids(ads.at("ids")), read_ad_ids(ads.at("test_ids"))};
}

Config::Network read_network(const Data& network) {
    network.allow_only({"bucket", "ranking_host", "probe_host", "ca_file", "timeout"});
    const Data& bucket = network.at("bucket");
    if (bucket.text().find("://") != std::string::npos && !bucket.text().starts_with("https://")) {
        bucket.fail("a bucket is an https:// URL or a folder of the assets");
    }
    const Data& timeout = network.at("timeout");
    constexpr double kLongestTimeout = 3600;
    // Written as a negated range so that NaN, which fails every comparison, is refused along with
    // 0 and negatives; exactly 3600 passes.
    if (!(timeout.number() > 0 && timeout.number() <= kLongestTimeout)) timeout.fail("expected up to 3600 seconds");
    return {bucket.text(), network.at("ranking_host").text(), network.at("probe_host").text(),
            network.at("ca_file").text(), timeout.number()};
}

Config::Store read_store(const Data& store) {
    store.allow_only({"host", "ios_host", "developer", "other_apps"});
    List<std::string> other_apps;
    for (const Data& package : store.at("other_apps").items()) other_apps.push_back(package.text());
    return {store.at("host").text(), store.at("ios_host").text(), store.at("developer").text(), other_apps};
}

Config::Links read_links(const Data& links) {
    links.allow_only({"support_mail", "homepage", "privacy_policy", "terms"});
    return {links.at("support_mail").text(), links.at("homepage").text(), links.at("privacy_policy").text(),
            links.at("terms").text()};
}

Config::Social read_social(const Data& social) {
    social.allow_only({"twitter_host", "twitter_account", "facebook_host", "facebook_page_id", "facebook_page_name",
                       "instagram_host"});
    return {social.at("twitter_host").text(),       social.at("twitter_account").text(),
            social.at("facebook_host").text(),      social.at("facebook_page_id").text(),
            social.at("facebook_page_name").text(), social.at("instagram_host").text()};
}

}  // namespace

Config Config::load(const std::filesystem::path& overrides) {
    Data all = resources().read_data("config.yaml");
    if (!overrides.empty()) {
        const Data changes = Data::parse(read_file(overrides), overrides.string());
        // An overrides file with nothing in it leaves the defaults as they stand.
        if (!changes.is_nothing()) all.overlay(changes);
    }
    // Checked after the overlay, so that an unknown section is caught whichever file it came from;
    // the readers do the same for the keys inside.
    all.allow_only({"package", "ads", "network", "store", "links", "social"});
    return {all.at("package").text(),    read_ads(all.at("ads")),     read_network(all.at("network")),
            read_store(all.at("store")), read_links(all.at("links")), read_social(all.at("social"))};
}

}  // namespace nw
