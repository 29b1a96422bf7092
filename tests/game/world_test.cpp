/*
 * Starts, stops and restarts a local game and checks what each step leaves behind: the world with
 * its groups, rules, players and obstacles, or no world at all. Files in the working directory
 * steer it: a start reads controls.txt and weapons.txt, so a test writes them before StartGame,
 * and StopLocalGame writes options.txt. A start or stop that throws still has to leave the game
 * over and without a world, and a later tick must cope with that.
 */
#include "core/rounding.h"
#include "formats/textfile.h"
#include "support/worldfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

TEST_F(WorldTest, StartBuildsFifteenParticlesInFiveGroups)
{
    StartGame();
    EXPECT_FALSE(Game().over);
    ASSERT_NE(Game().world, nullptr);
    // Four players' discs and eleven obstacles make the fifteen; blood, shots and wells start
    // empty.
    EXPECT_EQ(Game().world->GetParticleDelList().Size(), 15);
    EXPECT_EQ(Game().world->Groups().Size(), 5);
    const std::vector<TGroup*> order = {Game().blood, Game().shots, Game().discs, Game().wells,
                                        Game().obstacles};
    // Collected in list order and compared by pointer, so both the order of the groups and the
    // game's own pointers to them are checked.
    std::vector<TGroup*> groups;
    for (auto* g = Game().world->Groups().B(); g; LL_GROUP::Plus(g))
        groups.push_back(LL_GROUP::GetElement(g));
    EXPECT_EQ(groups, order);
    EXPECT_EQ(Count(Game().discs), 4);
    EXPECT_EQ(Count(Game().obstacles), 11);
    EXPECT_EQ((std::array<bool, 4>{false, false, false, false}), Game().dead);
    EXPECT_EQ(Game().spawned_at, Context().clock);
    EXPECT_EQ(Game().weapons.in_play, 4);
}

#if defined(__x86_64__)
TEST_F(WorldTest, StartComputesWithSubnormals)
{
    // Bits 15 and 6 of the MXCSR register. With them set, SSE arithmetic replaces subnormal
    // numbers by zero, so the same game could compute other values depending on the mode its
    // thread was in.
    constexpr unsigned kFlushToZero = 0x8000, kDenormalsAreZero = 0x0040;
    const unsigned saved = _mm_getcsr();
    _mm_setcsr(saved | kFlushToZero | kDenormalsAreZero);
    StartGame();
    // Read before the old mode is put back, since the check is about what the start left in the
    // register.
    const unsigned csr = _mm_getcsr();
    _mm_setcsr(saved);
    EXPECT_EQ(csr & (kFlushToZero | kDenormalsAreZero), 0u);
}
#endif

TEST_F(WorldTest, RuleTableHasItsNineRulesWithTheirOwners)
{
    StartGame();
    // The world's 3, blood's 1, the shots' 2, the wells' 2 and the obstacles' 1 make nine. A rule
    // that belongs to a single particle is not in these lists.
    EXPECT_EQ(Game().world->Rules().Size(), 3);
    EXPECT_EQ(Game().blood->Rules().Size(), 1);
    EXPECT_EQ(Game().shots->Rules().Size(), 2);
    EXPECT_EQ(Game().discs->Rules().Size(), 0);
    EXPECT_EQ(Game().wells->Rules().Size(), 2);
    EXPECT_EQ(Game().obstacles->Rules().Size(), 1);
}

TEST_F(WorldTest, PlayersTakeTheirOptions)
{
    StartGame();
    for (std::int32_t i = 0; i < 4; ++i) {
        TPlayer* p = Game().Player(i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name, loop->Options()[i].name);
        EXPECT_EQ(p->acceleration, loop->Options()[i].acceleration);
        EXPECT_EQ(p->turn_rate, loop->Options()[i].turn_rate);
        EXPECT_EQ(p->col_index, 2);
        EXPECT_TRUE(p->flags.Has(TParticleFlags::HAS_BLOOD));
        // The cast on the next line is unchecked and relies on this ID being the circle's.
        EXPECT_EQ(p->pattern->ID(), 2);
        EXPECT_EQ(static_cast<TPatternCircle&>(*p->pattern).r, 10);
        EXPECT_EQ(p->pattern->inards, loop->Options()[i].color);
        EXPECT_EQ(p->pattern->border, 0);  // a black outline
        EXPECT_GE(p->pos.x, 0);
        EXPECT_LT(p->pos.x, ARENA_WIDTH);
        EXPECT_GE(p->pos.y, 0);
        EXPECT_LT(p->pos.y, ARENA_HEIGHT);
    }
    EXPECT_EQ(Game().Player(0)->name, "Ruby");
}

TEST_F(WorldTest, ControlsAreReadInBlocksOfSixLines)
{
    // Only the number at the head of a line counts, so "44 comma" gives 44. A line may end in LF,
    // CR LF or a lone CR: "66\r67\r\n" gives the two codes 66 and 67.
    struct Case {
        const char* file;
        std::array<std::uint8_t, 5> player0, player1, player3;
    } cases[] = {
        // The last block's remark line may be missing.
        {"38\n37\n39\n40\n13\n\n1\n2\n3\n4\n5\nremark\n1\n1\n1\n1\n1\n\n44 comma\n2\n3\n4\n255\n",
         {38, 37, 39, 40, 13}, {1, 2, 3, 4, 5}, {44, 2, 3, 4, 255}},
        {"  65 \t trailing words\r\n66\r67\r\n68\n69\n\n0\n0\n0\n0\n0\n\n0\n0\n0\n0\n0\n\n0\n0\n0\n0\n0\n",
         {65, 66, 67, 68, 69}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        WriteFile("controls.txt", c.file);
        // From the second round on this replaces a running game, and the new file has to be read
        // again.
        StartGame();
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(Key(0, slot), c.player0[slot]) << c.file;
            EXPECT_EQ(Key(1, slot), c.player1[slot]) << c.file;
            EXPECT_EQ(Key(3, slot), c.player3[slot]) << c.file;
        }
    }
}

TEST_F(WorldTest, ShippedControlsGiveFourSeparateClusters)
{
    StartGame();
    std::set<std::uint8_t> codes;
    for (int i = 0; i < 4; ++i)
        for (int slot = 0; slot < 5; ++slot)
            codes.insert(Key(i, slot));
    // A set keeps a repeated code once, so 20 codes for 4 players with 5 keys each mean that no
    // key is shared.
    EXPECT_EQ(codes.size(), 20u);
    EXPECT_EQ(codes.count(0), 0u);
}

TEST_F(WorldTest, ObstacleAtAGivenPlace)
{
    StartGame();
    SpawnObstacle(Game(), 100, 200);
    // Relies on a new obstacle being added at the end of its group.
    TParticle* o = Members(Game().obstacles).back();
    EXPECT_TRUE(o->pos.Same(TVector2(100, 200)));
}

TEST_F(WorldTest, RandomObstaclesStayWithinTheirRanges)
{
    StartGame();
    // A place of -1, -1 asks for a random one. The eleven obstacles from the start are checked
    // along with these 300.
    for (int i = 0; i < 300; ++i)
        SpawnObstacle(Game(), -1, -1);
    for (TParticle* o : Members(Game().obstacles)) {
        EXPECT_GE(o->pos.x, 0);
        EXPECT_LE(o->pos.x, 526);
        EXPECT_GE(o->pos.y, 0);
        EXPECT_LE(o->pos.y, 516);
        EXPECT_EQ(o->col_index, 2);
        EXPECT_TRUE(o->flags.Empty());
        EXPECT_LE(std::abs(o->vel.x), 40);
        EXPECT_LE(std::abs(o->vel.y), 40);
        EXPECT_GE(o->health, 11);
        // The bounds follow from the shapes: the smallest circle, of radius 4, has area 50.3 and
        // gives 1 + 10 = 11; the largest rectangle, 99 by 99, has area 9801 and gives 196 + 10 =
        // 206.
        EXPECT_LE(o->health, 206);
        EXPECT_EQ(o->pattern->border, -1);  // outlined in its fill colour
        const double area = o->pattern->Area();
        // Ties go to the even number: a 25 by 25 rectangle has 625 / 50 = 12.5, which rounds to 12
        // and gives health 22, not 23.
        EXPECT_EQ(o->health, RoundHalfEven(area / 50.0) + 10);
        EXPECT_DOUBLE_EQ(o->weight, area / 100.0);
        if (o->pattern->ID() == 2) {
            const auto r = static_cast<TPatternCircle&>(*o->pattern).r;
            EXPECT_GE(r, 4);
            EXPECT_LE(r, 49);
        } else {
            const auto& rect = static_cast<TPatternRectangle&>(*o->pattern);
            EXPECT_GE(rect.w, 7);
            EXPECT_LE(rect.w, 99);
            EXPECT_GE(rect.h, 7);
            EXPECT_LE(rect.h, 99);
        }
    }
}

TEST_F(WorldTest, ObstacleNumbersFromItsShape)
{
    // Worked by hand, apart from the formula used in the test above: area 600, say 20 by 30, gives
    // 600 / 50 + 10 = 22 for health and 600 / 100 = 6 for weight. The others are circles of radius
    // 10 and 4 and the 99 by 99 rectangle.
    struct Case {
        double area;
        std::int32_t health;
        double weight;
    } cases[] = {{314.1592653589, 16, 3.141592653589}, {600, 22, 6.0}, {16 * 3.141592653589, 11, 0.5026548245742}, {9801, 206, 98.01}};
    StartGame();
    for (int i = 0; i < 2000; ++i)
        SpawnObstacle(Game(), -1, -1);
    for (const auto& c : cases) {
        bool seen = false;
        for (TParticle* o : Members(Game().obstacles))
            if (std::abs(o->pattern->Area() - c.area) < 1e-9) {
                seen = true;
                EXPECT_EQ(o->health, c.health) << c.area;
                EXPECT_NEAR(o->weight, c.weight, 1e-9) << c.area;
            }
        // Comparing doubles with == is exact here, as these are the same literals as in the table.
        // The other two shapes may fail to turn up, and then go unchecked.
        if (c.area == 314.1592653589 || c.area == 600) {
            EXPECT_TRUE(seen) << c.area;  // common enough to appear in 2000 draws
        }
    }
}

TEST_F(WorldTest, StopTearsDownAndWritesTheOptionsEveryTime)
{
    StartGame();
    // Removed first, so that finding it afterwards proves this stop wrote it.
    std::filesystem::remove("options.txt");
    StopLocalGame(*session, loop->Options());
    EXPECT_TRUE(Game().over);
    EXPECT_EQ(Game().world, nullptr);
    // The reverse of what a start leaves: with no game, all four count as dead.
    EXPECT_EQ((std::array<bool, 4>{true, true, true, true}), Game().dead);
    EXPECT_TRUE(std::filesystem::exists("options.txt"));
    std::filesystem::remove("options.txt");
    StopLocalGame(*session, loop->Options());  // nothing to free; writes again
    EXPECT_TRUE(std::filesystem::exists("options.txt"));
}

TEST_F(WorldTest, StopWithBulletsInFlightKeepsTheirEventsForTheNextGame)
{
    StartGame();
    Game().shots->AddParticle(Game().LaunchBullet(0));
    StopLocalGame(*session, loop->Options());
    // Tearing down the world ends the bullet, which posts its event. The queue outlives the world,
    // so the event is still there for the next start.
    ASSERT_EQ(Game().bullet_events.Size(), 1);
    StartGame();
    Tick();
    EXPECT_TRUE(Game().bullet_events.Empty());
    ASSERT_FALSE(host.log.empty());
    // A search with rfind from position 0 can only match at the beginning, so this tests the start
    // of the line and leaves the place open.
    EXPECT_EQ(host.log[0].rfind("Explosion [", 0), 0u);
}

TEST_F(WorldTest, StartWhileRunningDropsTheOldWorldWithoutATrace)
{
    StartGame();
    // Bullets in flight are what tells the two ways apart: a stop turns them into waiting events,
    // as the test above shows, and a restart must not.
    Game().shots->AddParticle(Game().LaunchBullet(0));
    Game().shots->AddParticle(Game().LaunchBullet(1));
    std::filesystem::remove("options.txt");
    StartGame();
    EXPECT_TRUE(Game().bullet_events.Empty());         // its bullets posted nothing
    EXPECT_FALSE(std::filesystem::exists("options.txt"));  // and nothing was written
    EXPECT_EQ(Game().world->GetParticleDelList().Size(), 15);
    EXPECT_FALSE(Game().over);
}

TEST_F(WorldTest, AFileErrorLeavesTheGameIdleWithNoWorldAndWritesNothing)
{
    struct Case {
        const char* file;
        const char* contents;
        const char* message;
    } cases[] = {
        {"controls.txt", "38\n37\nup\n", "controls.txt, line 3: player 1's \"Turn right\" key should be a number, found \"up\""},
        // Five lines a block: the next block's first code went for a remark.
        {"controls.txt", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n",
         "controls.txt, line 21: the file ends before player 4's \"Turn right\" key"},
        {"controls.txt", "1\n2\n3\n4\n5\nPlayer 1\n1\n2\n3\n4\nPlayer 2\n",
         "controls.txt, line 11: player 2's \"Change weapon\" key should be a number, found \"Player\" (is a remark "
         "line missing above?)"},
        {"controls.txt", "38\n300\n", "controls.txt, line 2: player 1's \"Turn left\" key is \"300\": a key code is 0 to 255"},
        {"weapons.txt", "4\nGun\n1\n5\nfast\n",
         "weapons.txt, line 5: \"fast\" is not a number. Fix the file, or delete it to play with the built-in weapons."},
        {"weapons.txt", "7\n",
         "weapons.txt, line 1: the weapon count must be 1 to 4. Fix the file, or delete it to play with the built-in "
         "weapons."},
    };
    for (const auto& c : cases) {
        // Puts good files back first, or the broken file of the case before could be the one
        // reported.
        CopyShippedFiles();
        WriteFile(c.file, c.contents);
        std::filesystem::remove("options.txt");
        try {
            StartGame();
            ADD_FAILURE() << c.file << " was accepted";
        } catch (const TTextFileError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(Game().over);
        EXPECT_EQ(Game().world, nullptr);
        // The game's own pointer to a group has to be cleared along with the world that held the
        // group.
        EXPECT_EQ(Game().shots, nullptr);
        EXPECT_FALSE(std::filesystem::exists("options.txt"));
        Tick();  // a tick after the failure does nothing
        EXPECT_EQ(Game().world, nullptr);
    }
}

TEST_F(WorldTest, MissingControlsFileIsReported)
{
    std::filesystem::remove("controls.txt");
    EXPECT_THROW(StartGame(), TTextFileError);
    EXPECT_TRUE(Game().over);
    EXPECT_EQ(Game().world, nullptr);
}

TEST_F(WorldTest, AFailedOptionsWriteStillEndsTheGame)
{
    StartGame();
    std::filesystem::remove("options.txt");
    // A directory with something in it makes the write fail, whether the file is opened in place
    // or a finished one is renamed over it.
    std::filesystem::create_directories("options.txt/in-the-way");
    EXPECT_THROW(StopLocalGame(*session, loop->Options()), TTextFileError);
    // The error may reach the caller only after the teardown, or a failed write would leave the
    // game running.
    EXPECT_TRUE(Game().over);
    EXPECT_EQ(Game().world, nullptr);
    Tick();
}
