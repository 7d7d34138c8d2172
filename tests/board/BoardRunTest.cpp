// The merge board played through the game binary by taps and drags alone, as a returning player
// whose board tutorial is done: the free starters are placed, the ROLL button buys new offers,
// offers are bought by dropping them on the board, and a twin is merged. Each step looks at the
// previous run's state dump (what is on screen and where) to choose the next move, and replays
// the whole script from the start: a headless run is a function of its script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "content/board/BoardItems.h"
#include "engine/settings/Settings.h"

#ifdef MERGEGUARD_BINARY

namespace {

namespace fs = std::filesystem;

struct Screen {
    nlohmann::json dump;
    std::string output;

    const nlohmann::json* Find(const std::string& name) const {
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            const size_t slash = path.rfind('/');
            if ((slash == std::string::npos ? path : path.substr(slash + 1)) == name) return &object;
        }
        return nullptr;
    }
    std::string Tap(const std::string& name) const {
        const nlohmann::json* object = Find(name);
        if (!object || object->at("point").is_null()) return "";
        std::ostringstream tap;
        tap << "tap " << object->at("point")[0].get<double>() << ' ' << object->at("point")[1].get<double>();
        return tap.str();
    }
    struct Offer {
        std::string name;
        double x, y;  ///< its screen point
    };
    /// The offers in the shop cells, left to right.
    std::vector<Offer> Offers() const {
        std::vector<Offer> offers;
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            const std::string prefix = "ItemShop/ShopBackground/ShopCell/Window/";
            if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
                offers.push_back({path.substr(prefix.size()), object["point"][0], object["point"][1]});
        }
        return offers;
    }
    /// A drag from an offer to a board cell (placed items may share the offer's name, so the
    /// offer is aimed at by its point).
    std::string Drag(const Offer& offer, const std::string& cell) const {
        const nlohmann::json& to = Find(cell)->at("point");
        std::ostringstream drag;
        drag << "drag " << offer.x << ' ' << offer.y << ' ' << to[0].get<double>() << ' ' << to[1].get<double>()
             << " 1.5";
        return drag.str();
    }
    /// The item standing in a board cell, with its merge level read from the level look shown.
    std::optional<std::pair<std::string, int>> Occupant(const std::string& cell) const {
        for (const auto& object : dump["objects"]) {
            const std::string path = object["path"];
            const std::string key = "/" + cell + "/";
            const size_t at = path.find(key);
            if (at == std::string::npos) continue;
            const size_t nameEnd = path.find('/', at + key.size());
            const size_t level = path.find("/Look/Level", at);
            if (nameEnd == std::string::npos || level == std::string::npos) continue;
            return std::make_pair(path.substr(at + key.size(), nameEnd - at - key.size()),
                                  path[level + 11] - '0');
        }
        return std::nullopt;
    }
};

class BoardRun : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: suites of other builds may run at the same time.
        dir = fs::temp_directory_path() / ("mergeguard-board-run-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    /// A fresh data folder for a player who finished the board tutorial.
    void ReturningPlayer() {
        fs::remove(dir / "settings.db");
        ASSERT_TRUE(engine::Settings::OpenFile(dir / "settings.db"));
        engine::Settings::SetInt("tutorialsequence", 1);
        engine::Settings::SetInt("itemdroptutorial", 7);
        engine::Settings::UseMemory();
    }
    Screen Play(double seconds) {
        ReturningPlayer();
        std::ofstream(dir / "input.txt") << script.str();
        std::ostringstream command;
        command << '"' << MERGEGUARD_BINARY << "\" --headless --seconds " << seconds << " --data-dir \"" << dir.string()
                << "\" --script \"" << (dir / "input.txt").string() << "\" --dump-state \""
                << (dir / "dump.json").string() << "\" > \"" << (dir / "out.txt").string() << "\" 2>&1";
        EXPECT_EQ(std::system(command.str().c_str()), 0);
        Screen screen;
        std::ifstream in(dir / "dump.json");
        if (in) screen.dump = nlohmann::json::parse(in, nullptr, false);
        std::ifstream out(dir / "out.txt");
        screen.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
        return screen;
    }
    void At(double& t, const std::string& command, double after) {
        script << t << ' ' << command << '\n';
        t += after;
    }
    static int Cost(const std::string& item) {
        for (const content::BoardItemKind& kind : content::BoardItemKinds())
            if (kind.templateName == item) return kind.cost;
        return -1;
    }
    static int RollPrice(const Screen& screen) {
        const nlohmann::json* label = screen.Find("RollButton");
        const std::string text = label && label->contains("text") ? label->at("text").get<std::string>() : "";
        return std::atoi(text.substr(text.find_last_of(' ') + 1).c_str());
    }

    fs::path dir;
    std::ostringstream script;
};

}  // namespace

TEST_F(BoardRun, StarterItemsArePlacedOffersBoughtAndTwinsMergedByDragsAlone) {
    double t = 5.8;
    Screen screen = Play(t);
    const std::string start = screen.Tap("StartButton");
    ASSERT_FALSE(start.empty()) << "the Start button is on screen";
    At(t, start, 0.5);
    screen = Play(t);
    const std::vector<Screen::Offer> starters = screen.Offers();
    ASSERT_EQ(starters.size(), 2u) << "a free soldier and a free booster";
    ASSERT_EQ(screen.Find("MoneyPanelText")->at("text"), "0");

    // The free soldier on a spawner cell lights Battle; the booster goes under it.
    std::map<std::string, std::string> placed;  // cell -> item
    At(t, "drag-object " + starters[0].name + " Cell00 1.5", 2.0);
    At(t, screen.Drag(starters[1], "Cell10"), 2.0);
    placed["Cell00"] = starters[0].name;
    placed["Cell10"] = starters[1].name;
    At(t, "key m", 0.5);  // the development key: 1000 money
    screen = Play(t);
    ASSERT_EQ(screen.Occupant("Cell00")->first, starters[0].name);
    EXPECT_TRUE(screen.Find("BattleButton")->at("interactable").get<bool>());
    ASSERT_TRUE(screen.Find("RollButton")->at("interactable").get<bool>());

    int spent = 0;
    const std::vector<std::string> freeCells = {"Cell01", "Cell02", "Cell03", "Cell04", "Cell11", "Cell12", "Cell13",
                                                "Cell14"};
    size_t nextFree = 0;
    std::string merged;
    for (int roll = 0; roll < 8 && merged.empty(); ++roll) {
        spent += RollPrice(screen);
        At(t, screen.Tap("RollButton"), 1.6);
        screen = Play(t);
        const std::vector<Screen::Offer> offers = screen.Offers();
        ASSERT_FALSE(offers.empty()) << screen.output;
        // A twin of a placed item is dropped on it; otherwise the first offer is bought onto a
        // free cell, to be a twin for a later offer.
        Screen::Offer offer = offers.front();
        std::string target;
        for (const Screen::Offer& candidate : offers)
            for (const auto& [cell, item] : placed)
                if (candidate.name == item && target.empty()) offer = candidate, target = cell, merged = cell;
        if (target.empty()) {
            ASSERT_LT(nextFree, freeCells.size());
            target = freeCells[nextFree++];
            placed[target] = offer.name;
        }
        spent += Cost(offer.name);
        At(t, screen.Drag(offer, target), 2.0);
        screen = Play(t);
    }
    ASSERT_FALSE(merged.empty()) << "a twin came up within eight rolls";
    EXPECT_EQ(screen.output.find("script:"), std::string::npos) << screen.output;
    EXPECT_EQ(screen.dump["state"]["Globals"]["moneyAmount"], 1000 - spent);
    const auto occupant = screen.Occupant(merged);
    ASSERT_TRUE(occupant);
    EXPECT_EQ(occupant->first, placed[merged]);
    EXPECT_EQ(occupant->second, 1) << "the merged item shows its second level";
}

#endif
