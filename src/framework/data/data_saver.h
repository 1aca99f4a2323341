// One preference string, held in memory as a map and stored as "key;value;key;value;".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ringlight {

class DataSaver {
public:
    using Mapping = std::map<std::string, std::string, std::less<>>;

    /// A stored text as its pairs, and the keys whose pieces were of no use: a key held twice, or a lone last piece.
    struct Reading {
        Mapping mapping;
        std::vector<std::string> damaged;
    };
    static Reading read(std::string_view text);

    /// Loads the preference `name`.
    explicit DataSaver(std::string name);

    void load();
    /// Stores the whole map in the preference. Nothing else here touches it.
    void commit() const;

    /// Empty when the key is absent.
    std::string get(std::string_view key) const;
    void set(const std::string& key, std::string value) { mapping.insert_or_assign(key, std::move(value)); }
    void remove(const std::string& key) { mapping.erase(key); }

    /// Says, once, that the text under `key` was of no use, and has a copy of the damaged file kept.
    void reportDamage(std::string_view key) const;

    /// The save is not encrypted: the key is ignored.
    static void init(std::string_view /*encKey*/) {}
    /// Another preference string, read directly.
    static std::string get(std::string_view key, std::string_view defaultValue);

    const std::string name;
    Mapping mapping;
};

}  // namespace ringlight
