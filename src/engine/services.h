#pragma once

namespace velor {

class Audio;
class Clock;
class Files;
class Http;
class KeyValueStore;
class Random;
class Settings;

/// The world outside the program. Whoever starts the game hands it in, and it outlives the game.
struct Services {
    Clock& clock;
    Random& random;
    Files& files;
    KeyValueStore& store;
    Settings& settings;
    Audio& audio;
    Http& http;
};

}  // namespace velor
