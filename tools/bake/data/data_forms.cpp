/*
 * Turns the rows of a table into records with short attribute keys, the form that LoadClass reads.
 * toDataForm adds one record for each row in table order, and writeDefinition chooses the columns
 * for the kind and hands them to a RecordWriter. Texts take another path, toTextForm, because
 * their position in the file matters. The keys are an agreement with the loader, so a key cannot
 * change here alone.
 */
#include "bake/data/data_forms.h"

#include <map>

#include <fmt/format.h>

#include "bake/pipeline/table.h"

namespace velor {
namespace {

/// Copies the cells of one row into the attributes of one record. What is 0 or empty is left out: it reads so anyway.
class RecordWriter {
public:
    // Keeps a reference to the row, which must outlive the writer. The node is only a handle, so
    // what is written lands in the form it came from.
    RecordWriter(const TableRow& row, pugi::xml_node record) : row_(row), record_(record) {}

    void numbers(std::initializer_list<std::pair<const char*, const char*>> columnsAndKeys) {
        for (const auto& [column, key] : columnsAndKeys) put(key, row_.integer(column));
    }

    void real(const char* column, const char* key) {
        // Goes by whether the cell is filled and not by its value, so a 0 that is written out does
        // reach the record, unlike in put.
        if (row_.has(column)) record_.append_attribute(key) = row_.number(column);
    }

    /// The cell's numbers go to the keys prefix + 1, prefix + 2, and so on.
    void list(const char* column, char prefix, std::size_t capacity) {
        const std::vector<int> values = row_.integers(column);
        // A list that is too long is reported but still written in full.
        if (values.size() > capacity) row_.fail(fmt::format("`{}` holds at most {}", column, capacity));
        // The keys count from 1 and keep their places when a value is 0: the cell 5, 0, 7 with
        // prefix m gives m1 = 5 and m3 = 7, and no m2.
        for (std::size_t i = 0; i < values.size(); ++i) put(fmt::format("{}{}", prefix, i + 1), values[i]);
    }

    void effect(int number) {
        const std::vector<int> values = row_.integers(fmt::format("effect{}", number));
        if (values.empty()) return;
        // A wrong count writes nothing at all. A good cell such as 10, 5, 2 in `effect2` becomes
        // u2 = 10, v2 = 5 and n2 = 2.
        if (values.size() != 3) return row_.fail("an effect is three numbers: code, base and step");
        put(fmt::format("u{}", number), values[0]);
        put(fmt::format("v{}", number), values[1]);
        put(fmt::format("n{}", number), values[2]);
    }

    /// The Vietnamese goes to the key itself, the English to the key with an "e" added.
    void words(const std::string& column, const std::string& key) {
        if (row_.has(column + "_vi")) record_.append_attribute(key.c_str()) = row_.text(column + "_vi").c_str();
        if (row_.has(column + "_en")) record_.append_attribute((key + "e").c_str()) = row_.text(column + "_en").c_str();
    }

    void switchOn(const char* key) { record_.append_attribute(key) = true; }

private:
    void put(const std::string& key, int value) {
        if (value != 0) record_.append_attribute(key.c_str()) = value;
    }

    const TableRow& row_;
    pugi::xml_node record_;
};

void writeItem(RecordWriter& out) {
    // A key has a meaning only within its kind: "s" is the strength of an item, but the speed of a
    // skill and the scale of an NPC.
    out.numbers({{"icon", "a"}, {"kind", "t"}, {"set", "g"}, {"width", "c"}, {"height", "h"}, {"level", "l"}});
    out.numbers({{"strength", "s"}, {"agility", "v"}, {"classes", "p"}, {"marker", "r"}});
    out.words("description", "d");
}

void writeSkill(RecordWriter& out) {
    out.numbers({{"class", "h"}, {"level", "l"}, {"max_level", "m"}, {"type", "t"}, {"column", "w"}});
    out.numbers({{"mana", "o"}, {"mana_step", "j"}, {"range", "b"}, {"cooldown", "r"}, {"time", "e"}});
    out.real("speed", "s");
    for (int number = 1; number <= 4; ++number) out.effect(number);
    out.words("description", "d");
}

void writeNpc(RecordWriter& out) {
    // No column stands behind this key: every NPC in the table is written as switched on.
    out.switchOn("v");
    out.numbers({{"model", "a"}, {"home", "b"}});
    out.real("scale", "s");
    out.list("services", 'm', 8);
    out.words("text", "d");
}

void writeQuest(RecordWriter& out) {
    out.numbers({{"level", "l"}, {"npc", "nb"}, {"map", "ma"}, {"monster", "m1"}, {"kills", "cm1"}, {"boss", "m2"}});
    out.numbers({{"item", "ir"}, {"gold", "g"}});
    out.list("rewards", 'i', 3);
}

void writeDefinition(DataKind kind, RecordWriter& out) {
    // The ids of these kinds start at 1, which GameTables checks, so put does not drop one for
    // being 0.
    out.numbers({{"id", "i"}});
    out.words("name", "n");
    switch (kind) {
        // Not reached from toDataForm, which sends texts to toTextForm.
        case DataKind::Text: break;
        case DataKind::Hero: return out.real("scale", "s");
        case DataKind::Item: return writeItem(out);
        case DataKind::Skill: return writeSkill(out);
        case DataKind::Npc: return writeNpc(out);
        case DataKind::Quest: return writeQuest(out);
        case DataKind::Monster: out.numbers({{"model", "a"}, {"aggro", "k"}}); return out.real("scale", "s");
        case DataKind::Achievement: out.numbers({{"gold", "g"}}); return out.list("rewards", 'i', 10);
        case DataKind::World:
            out.switchOn("v");
            return out.numbers({{"type", "t"}, {"level", "lv"}, {"monster", "m"}, {"zone", "z"}});
    }
}

/// Cells lose the blanks at their ends, so a leading one is written as an underscore.
std::string withLeadingBlank(std::string text) {
    // Only the first underscore is replaced: "_gold" becomes " gold", and "__gold" becomes "
    // _gold".
    if (text.starts_with('_')) text.front() = ' ';
    return text;
}

/// A text's id is its position, so the ids in between get empty records.
SaveForm toTextForm(const Table& table) {
    std::map<int, const TableRow*> rows;
    // The map puts the rows in order of id, whatever their order in the table. Of two rows with
    // one id the later stays; GameTables reports the pair.
    for (const TableRow& row : table) rows[row.integer("id")] = &row;

    SaveForm form;
    int position = 0;
    for (const auto& [id, row] : rows) {
        // With the ids 0, 1 and 4, empty records fill positions 2 and 3, and the text with id 4
        // becomes the fifth record.
        for (; position < id; ++position) form.append();
        pugi::xml_node record = form.append();
        record.append_attribute("n") = withLeadingBlank(row->text("vi")).c_str();
        record.append_attribute("e") = withLeadingBlank(row->text("en")).c_str();
        ++position;
    }
    return form;
}

}  // namespace

SaveForm toDataForm(DataKind kind, const Table& table) {
    if (kind == DataKind::Text) return toTextForm(table);
    SaveForm form;
    for (const TableRow& row : table) {
        RecordWriter out(row, form.append());
        writeDefinition(kind, out);
    }
    return form;
}

}  // namespace velor
