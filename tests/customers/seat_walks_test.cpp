// The bake walks the routes as it believes the game does, along their centre lines. These follow the game's own diners
// to every seat, with room for their bodies.
#include <ranges>

#include "bake/markup/markup.h"
#include "bake/plans/plan.h"
#include "config/app_const.h"
#include "customers/visit/dining_areas.h"
#include "customers/visit_test.h"
#include "project_folder.h"

namespace customers {
namespace {

using namespace config;

/// Half a figure's width, less the little that a table's solid reaches past its top.
constexpr float kElbowRoom = 0.15f;

struct Room {
    int line, grade;
};
/// Grade 3 eats on the terrace, grade 2 upstairs, the rest in the hall.
constexpr Room kRooms[] = {{DiningLine::Hall, 1}, {DiningLine::SecondFloor, 2}, {DiningLine::Terrace, 3}};

float DistanceTo(const bake::Rect& area, bake::Vec2 point) {
    const bake::Vec2 outside = glm::max(glm::max(area.min - point, point - area.max), bake::Vec2(0));
    return glm::length(outside);
}

class SeatWalks : public VisitTest, public testing::WithParamInterface<int> {
protected:
    SeatWalks() {
        bake::Markup markup;
        markup.Scan(build::kProjectFolder);
        const char* file = GetParam() == 1 ? "content/plans/town.xml" : "content/plans/harbour.xml";
        for (const bake::Solid& solid : bake::Plan::Read(markup.Load(file)).map.solids) {
            if (solid.name.starts_with("a table ")) tables.push_back(solid);
        }
    }

    /// Everyone in the restaurant, this frame.
    void NoteWhoBrushesATable() {
        const Handle<Node> plan = Find("Plan");
        for (const Handle<CustomerNor> cn : Crowd().unlockNCs) {
            const Vec3 place = plan->ToLocal(cn->Position());
            for (const bake::Solid& table : tables) {
                if (std::abs(table.floor - place.y) > 0.1f) continue;
                if (DistanceTo(table.area, bake::Flat(place)) >= kElbowRoom) continue;
                brushes.insert(
                    fmt::format("somebody in state {} (line {}, place {}) brushes the table at {:.1f} {:.1f}",
                                static_cast<int>(cn->curState), cn->lineIndex, cn->queueIndex, table.area.Center().x,
                                table.area.Center().y));
            }
        }
    }

    static std::vector<int>& Cells(int line) {
        return line == DiningLine::Hall ? Crowd().dinOccupyPosArr : Crowd().occupyDic[FurnitureOf(line)];
    }

    static int Seats(int line) { return static_cast<int>(Crowd().diningSeats.at(line).tfs.size()); }

    /// Every table but `table` looks taken, so that the next couple is given that one.
    void TakeAllBut(int line, int table) {
        std::vector<int>& cells = Cells(line);
        cells.resize(std::max<std::size_t>(cells.size(), Seats(line)));
        for (int seat = 0; seat < Seats(line); ++seat) {
            if (seat / 2 == table || cells[seat]) continue;
            cells[seat] = 1;
            taken.emplace_back(line, seat);
        }
    }

    void GiveBack() {
        for (const auto& [line, seat] : std::exchange(taken, {})) Cells(line)[seat] = 0;
    }

    std::vector<bake::Solid> tables;
    std::vector<std::pair<int, int>> taken;
    std::set<std::string> brushes;
};

TEST_P(SeatWalks, DinersReachEverySeatOfEveryTableWithoutBrushingATable) {
    OpenEmpty(Built::Full, GetParam());
    std::map<int, std::set<int>> reached;
    const int most = std::ranges::max(kRooms | std::views::transform([](Room room) { return Seats(room.line); }));
    // One table of each room at a time, and each couple on its way out before the next comes.
    for (int table = 0; 2 * table < most; ++table) {
        std::vector<Couple> couples;
        for (const auto& [line, grade] : kRooms) {
            if (2 * table >= Seats(line)) continue;
            ASSERT_GT(economy::BuildMgr::GetCommboBuildLevelById(FurnitureOf(line), table), 0);
            TakeAllBut(line, table);
            const Couple couple = Admit(grade);
            for (const Handle<CustomerNor> cn : couple) Crowd().SelectDiningArea(*cn, kUnset);
            couples.push_back(couple);
        }
        std::set<int> ate;
        PlayUntil([&] {
            NoteWhoBrushesATable();
            for (const Couple& couple : couples) {
                for (const Handle<CustomerNor> cn : couple) {
                    if (!cn->IsConParam(APPConst::isDiningTag)) continue;
                    reached[cn->lineIndex].insert(cn->queueIndex);
                    ate.insert(cn->Id());
                }
            }
            return ate.size() == 2 * couples.size();
        });
        GiveBack();
        PlayUntil([&] {
            NoteWhoBrushesATable();
            return std::ranges::none_of(
                kRooms, [](const Room& room) { return std::ranges::any_of(Cells(room.line), std::identity{}); });
        });
    }
    for (const auto& [line, grade] : kRooms) {
        EXPECT_EQ(std::ssize(reached[line]), Seats(line)) << "line " << line;
    }
    EXPECT_THAT(brushes, testing::IsEmpty());
    Drain();
}

INSTANTIATE_TEST_SUITE_P(Chapter, SeatWalks, testing::Values(1, 2));

}  // namespace
}  // namespace customers
