/*
 * Stores a rig as nested JSON arrays without field names, and reads it back. The fields overloads
 * walk the records, and the archive passed in decides the direction: Writer emits the values,
 * Reader assigns them. Nested records and vectors lead back into fields. Reading first checks the
 * JSON's shape through one shared flag, then isSound checks the indices, key order and durations
 * before the rig is handed out.
 */
#include "engine/formats/rig_data.h"

#include <algorithm>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/numbers.h"

namespace velor {
namespace {

// Each record names its fields once, for the writer and the reader alike. A record is an array of them, in order.

template <class Archive>
void fields(Archive& archive, Vec2& point) {
    // The order of the arguments is the file format. Adding a field makes Reader refuse files
    // written before, as it demands the exact array length.
    archive(point.x, point.y);
}

template <class Archive>
void fields(Archive& archive, BonePose& pose) {
    archive(pose.position, pose.rotation, pose.scale, pose.opacity);
}

template <class Archive>
void fields(Archive& archive, BonePicture& picture) {
    archive(picture.frame, picture.anchor);
}

template <class Archive>
void fields(Archive& archive, BoneData& bone) {
    archive(bone.name, bone.parent, bone.z, bone.rest, bone.pictures);
}

template <class Archive>
void fields(Archive& archive, KeyData& key) {
    archive(key.time, key.change, key.easing, key.picture);
}

template <class Archive>
void fields(Archive& archive, TrackData& track) {
    archive(track.bone, track.keys);
}

template <class Archive>
void fields(Archive& archive, MovementData& movement) {
    archive(movement.name, movement.duration, movement.loops, movement.tracks);
}

template <class Archive>
void fields(Archive& archive, RigData& rig) {
    archive(rig.name, rig.bones, rig.movements);
}

class Writer {
public:
    // Further decimals are cut off, so 0.12345 comes back as 0.1234.
    Writer() { json_.SetMaxDecimalPlaces(4); }

    template <class... Values>
    void operator()(Values&... values) {
        json_.StartArray();
        (write(values), ...);
        json_.EndArray();
    }

    std::string text() const { return buffer_.GetString(); }

private:
    void write(float value) { json_.Double(value); }
    void write(int value) { json_.Int(value); }
    void write(bool value) { json_.Bool(value); }
    void write(Easing value) { json_.Int(raw(value)); }
    void write(std::string& value) { json_.String(value.c_str()); }

    // Takes what the overloads above do not: on an equal match a non-template function wins, so
    // plain values never get here.
    template <class Record>
    void write(Record& record) {
        fields(*this, record);
    }

    template <class Record>
    void write(std::vector<Record>& records) {
        json_.StartArray();
        for (Record& record : records) write(record);
        json_.EndArray();
    }

    // Declared before json_, which writes into it, so that it is built first and destroyed last.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> json_{buffer_};
};

// Reads one JSON array into one record. All nested readers share the flag of decodeRig; once it is
// false, no further value is assigned.
class Reader {
public:
    using Json = rapidjson::Value;

    Reader(const Json& json, bool& sound) : json_(json), sound_(sound) {}

    template <class... Values>
    void operator()(Values&... values) {
        // The exact length also keeps the indexing below within the array.
        if (!expect(json_.IsArray() && json_.Size() == sizeof...(values))) return;
        // A fold over the comma runs from left to right, which pairs each element with its field.
        rapidjson::SizeType next = 0;
        (read(json_[next++], values), ...);
    }

private:
    // The flag never returns to true. The condition is evaluated even after a failure, so callers
    // must test the type before they get a value.
    bool expect(bool holds) { return sound_ = sound_ && holds; }

    void read(const Json& json, float& value) {
        // The bound keeps the number well within a float's range.
        if (expect(json.IsNumber() && std::abs(json.GetDouble()) < 1e9)) value = json.GetFloat();
    }
    void read(const Json& json, int& value) {
        if (expect(json.IsInt())) value = json.GetInt();
    }
    void read(const Json& json, bool& value) {
        if (expect(json.IsBool())) value = json.GetBool();
    }
    void read(const Json& json, Easing& value) {
        if (expect(json.IsInt())) value = static_cast<Easing>(json.GetInt());
    }
    void read(const Json& json, std::string& value) {
        if (expect(json.IsString())) value = json.GetString();
    }

    template <class Record>
    void read(const Json& json, Record& record) {
        Reader inner(json, sound_);
        fields(inner, record);
    }

    template <class Record>
    void read(const Json& json, std::vector<Record>& records) {
        if (!expect(json.IsArray())) return;
        for (const Json& element : json.GetArray()) read(element, records.emplace_back());
    }

    const Json& json_;
    bool& sound_;
};

bool isSound(const TrackData& track, const RigData& rig) {
    // Must come before the bone is used as an index below.
    if (!isBetween<std::ptrdiff_t>(track.bone, 0, std::ssize(rig.bones) - 1)) return false;
    // Three pictures allow -1 to 2. The max lets a bone without pictures still have keys with
    // picture 0.
    const std::ptrdiff_t lastPicture = std::max<std::ptrdiff_t>(std::ssize(rig.bones[track.bone].pictures) - 1, 0);
    // Keys with equal times pass.
    return std::ranges::is_sorted(track.keys, {}, &KeyData::time) &&
           std::ranges::all_of(track.keys,
                               [&](const KeyData& key) { return key.picture >= -1 && key.picture <= lastPicture; });
}

bool isSound(const RigData& rig) {
    for (int i = 0; i < std::ssize(rig.bones); ++i) {
        // A parent must come before its child, which rules out cycles: bone 0 can have only -1,
        // bone 2 can have -1, 0 or 1.
        if (!isBetween(rig.bones[i].parent, -1, i - 1)) return false;
    }
    return std::ranges::all_of(rig.movements, [&](const MovementData& movement) {
        return movement.duration > 0 &&
               std::ranges::all_of(movement.tracks, [&](const TrackData& track) { return isSound(track, rig); });
    });
}

}  // namespace

std::string encodeRig(const RigData& rig) {
    // The fields overloads take their records by non-const reference because Reader assigns
    // through them, so writing needs a copy it could change.
    RigData copy = rig;
    Writer writer;
    fields(writer, copy);
    return writer.text();
}

std::optional<RigData> decodeRig(std::string_view text) {
    rapidjson::Document document;
    // Iterative parsing keeps deeply nested input from using up the call stack. After a parse
    // error the flag starts false, and nothing is read into the rig.
    bool sound = !document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError();
    RigData rig;
    Reader reader(document, sound);
    fields(reader, rig);
    return sound && isSound(rig) ? std::optional(std::move(rig)) : std::nullopt;
}

}  // namespace velor
