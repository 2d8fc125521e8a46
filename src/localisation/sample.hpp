#pragma once

#include "engine/core/log.hpp"
#include "engine/core/schema.hpp"
#include "localisation/csv_reader.hpp"

namespace nw {

/// A diagnostic: logs a Korean cell of each of the two test tables, to show that they are read and encoded rightly.
class Sample : public Component {
public:
    static void describe(Schema<Sample>& schema) { schema.add(MEMBERS(CheckText)); }

    void CheckText() {}

private:
    void on_start() override {
        for (const char* table : {"MenuTextData", "GameTextData"})
            log::debug("{}", CSVReader::text_at(table, 0, "Korean"));
    }
};

}  // namespace nw
