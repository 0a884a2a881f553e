/*
 * Checks when components wake, start, update and die, and how scenes written in YAML are built,
 * bound and copied. Build makes nodes from text and Step runs frames, while Probe components write
 * each call they get into one shared journal that the tests compare line by line. The journal is
 * static and outlives a test, so SetUp empties it. Component classes have to be registered before
 * a scene that names them is built.
 */
#include <gmock/gmock.h>

#include "engine/faults.h"
#include "engine/scene/node_copier.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/register.h"
#include "support/stage_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class LifeCycleTest : public StageTest {
protected:
    void SetUp() override {
        RegisterComponent<Probe>("Probe");
        Probe::Journal().clear();
    }
    std::vector<std::string>& journal = Probe::Journal();
};

TEST_F(LifeCycleTest, EveryAwakeOfASceneComesBeforeAnyStartAndStartBeforeTheFirstUpdate) {
    Build(R"(
- name: a
  Probe: {label: a}
  children:
    - name: b
      Probe: {label: b}
    - name: hidden
      active: false
      Probe: {label: h}
)");
    // Awake and OnEnable come in pairs, node by node and parent before child, already during
    // Build. The inactive node gets neither.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    journal.clear();
    Step();
    // All starts come before the first update, so an Update may rely on what any Start of that
    // frame has set up.
    EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
}

TEST_F(LifeCycleTest, EachFrameUpdatesWhatRunsThenInTheHierarchysOrderOfThen) {
    RegisterEngineComponents();
    auto nodes = Build(R"(
- name: back
  Canvas: {order: 0}
  children:
    - {name: a, Probe: {label: a}}
    - {name: b, Probe: {label: b}}
- name: front
  Canvas: {order: 1}
  Probe: {label: f}
)");
    SceneNode& back = *nodes[0];
    SceneNode& front = *nodes[1];
    SceneNode& a = *back.Find("a");
    // Runs one frame and returns the labels of the probes that updated, in order. The suffix
    // ".Update" has 7 characters, so "a.Update" gives "a".
    const auto updatesOfAFrame = [&] {
        journal.clear();
        Step();
        std::vector<std::string> updates;
        for (const std::string& line : journal) {
            if (line.ends_with(".Update")) updates.push_back(line.substr(0, line.size() - 7));
        }
        return updates;
    };
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("a", "b", "f"));
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("a", "b", "f"));

    // Moves `a` behind `b`. From here on each change must show in the very next frame, so an
    // update order kept from earlier frames may not go stale.
    a.SetSiblingIndex(1);
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("b", "a", "f"));
    a.Get<Probe>()->SetEnabled(false);
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("b", "f"));
    a.Get<Probe>()->SetEnabled(true);
    back.Find("b")->SetActive(false);
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("a", "f"));

    SceneNode& c = SceneNode::Create("c", &front);
    c.Add<Probe>().label = "c";
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("a", "f", "c"));
    // `c` joins the end of the children of `back`, and so updates before `f` again.
    c.SetParent(&back);
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("a", "c", "f"));

    // With order 2 against 1 the whole of `back` now comes after `front`, although it is still the
    // first root.
    back.Get<Canvas>()->order = 2;
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("f", "a", "c"));
    // Destroy waits for the end of the frame: `a` updates once more and is missing from the frame
    // after.
    a.Destroy();
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("f", "a", "c"));
    EXPECT_THAT(updatesOfAFrame(), ElementsAre("f", "c"));
}

TEST_F(LifeCycleTest, HidingDisablesAndShowingWakesWhatNeverWoke) {
    auto nodes = Build("- {name: a, children: [{name: h, active: false, Probe: {label: h}}]}");
    SceneNode& hidden = *nodes[0]->Find("h");
    Step();
    EXPECT_TRUE(journal.empty());
    hidden.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("h.Awake", "h.OnEnable"));
    // Hiding the parent disables the child, whose own active flag is still set.
    nodes[0]->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("h.Awake", "h.OnEnable", "h.OnDisable"));
}

TEST_F(LifeCycleTest, ANodeDestroyedInItsOwnUpdateLastsUntilTheFrameEnds) {
    auto nodes = Build("- {name: a, Probe: {label: a}}");
    Probe& probe = *nodes[0]->Get<Probe>();
    Ref<SceneNode> handle = nodes[0];
    probe.onUpdate = [](Probe& self) {
        self.Node().Destroy();
        self.Node().SetName("still usable");
        // Renamed after Destroy, so a last line of "gone.OnDestroy" proves that the component was
        // alive through the rest of its update.
        self.label = "gone";
    };
    Step();
    EXPECT_FALSE(handle);
    EXPECT_THAT(journal.back(), "gone.OnDestroy");
    // Using an empty handle throws instead of reaching for the dead node.
    EXPECT_THROW(handle->Name(), std::logic_error);
}

TEST_F(LifeCycleTest, DestroyImmediateEmptiesHandlesAtOnce) {
    auto nodes = Build("- {name: a, children: [{name: b, Probe: {label: b}}]}");
    Ref<SceneNode> child = nodes[0]->Find("b");
    Ref<Probe> probe = child->Get<Probe>();
    nodes[0]->DestroyImmediate();
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
    EXPECT_THAT(journal, ElementsAre("b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"));
    // One more frame, to show that nothing still updates the nodes just removed.
    Step();
}

TEST_F(LifeCycleTest, ReferencesAndHandlersAreBoundByName) {
    auto nodes = Build(R"(
- name: panel
  Probe: {label: panel, other: /side, target: button/label}
  children:
    - name: button
      children: [{name: label}]
- name: side
  Probe: {label: side}
)");
    Probe& panel = *nodes[0]->Get<Probe>();
    // A leading slash looks from the root of the scene. `side` comes later in the text than
    // `panel`, so references are bound after all the nodes exist.
    EXPECT_EQ(panel.other.Get(), nodes[1]->Get<Probe>());
    // Without a slash the path starts at the component's own node and leads down through its
    // children.
    EXPECT_EQ(panel.target.Get(), nodes[0]->Find("label"));
}

TEST_F(LifeCycleTest, SceneMistakesNameFileAndLine) {
    struct Case {
        const char* yaml;
        const char* message;
    };
    const Case cases[] = {
        {"- name: a\n  Nothing: {}\n", "test.yaml:2: no component class \"Nothing\""},
        {"- name: a\n  Probe: {colour: red}\n", "test.yaml:2: Probe has no field \"colour\""},
        {"- name: a\n  Probe: {other: nowhere}\n", "test.yaml:2: no node \"nowhere\""},
        {"- name: a\n  Probe: {other: a}\n", "lacks the component"},
        {"- name: a\n  style: none\n", "no style \"none\""},
        {"- name: a\n  anchor: middle\n", "test.yaml:2: \"middle\" is no anchor"},
        {"- [unclosed\n", "test.yaml:"},
    };
    for (const Case& c : cases) {
        try {
            Build(c.yaml);
            ADD_FAILURE() << c.yaml << " loaded";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.yaml;
        }
        // A frame must still run after each failed load.
        Step();
    }
}

TEST_F(LifeCycleTest, ACopyKeepsItsFieldsAndItsReferencesFollowIt) {
    auto nodes = Build(R"(
- name: template
  active: false
  children:
    - name: item
      Probe: {label: item, target: icon, other: /outside}
      children: [{name: icon}]
- name: outside
  Probe: {label: outside}
)");
    journal.clear();
    SceneNode& item = *nodes[0]->Find("item");
    // The template is inactive, so its own item never woke. The copy goes under an active node and
    // wakes at once, which is why the journal holds one pair of lines.
    SceneNode& copy = Instantiate(item, nodes[1]);
    Probe& probe = *copy.Get<Probe>();
    EXPECT_EQ(probe.label, "item");
    // `icon` lies inside the copied branch, so the reference moves to the copy's own icon. The one
    // to `outside` leads out of the branch and keeps its target.
    EXPECT_EQ(probe.target.Get(), copy.Find("icon"));
    EXPECT_EQ(probe.other.Get(), nodes[1]->Get<Probe>());
    EXPECT_THAT(journal, ElementsAre("item.Awake", "item.OnEnable"));
}

class Service : public Singleton<Service> {
public:
    int wakes = 0;

private:
    void OnBecomeInstance() override { ++wakes; }
};

TEST_F(LifeCycleTest, ASecondServiceDestroysItselfAndAllBelowIt) {
    RegisterComponent<Service>("Service");
    auto first = Build("- {name: one, Service: {}}");
    auto second = Build("- {name: two, Service: {}, children: [{name: below, Probe: {label: below}}]}");
    EXPECT_EQ(Service::Instance.Get(), first[0]->Get<Service>());
    EXPECT_TRUE(journal.empty()) << "nothing below a second instance wakes";
    EXPECT_FALSE(Ref<SceneNode>(second[0]));
    // The instance is static, so it is cleared here and does not reach into later tests.
    Service::Instance = nullptr;
}

TEST_F(LifeCycleTest, AnExceptionInAHandlerIsAFaultAndTheFrameGoesOn) {
    auto nodes = Build("- {name: a, Probe: {label: a}}\n- {name: b, Probe: {label: b}}");
    nodes[0]->Get<Probe>()->onUpdate = [](Probe&) { throw std::runtime_error("broken"); };
    // Takes away faults left from earlier, so that the next Take returns those of this frame
    // alone.
    Faults::Take();
    Step();
    EXPECT_THAT(Faults::Take(), ElementsAre("broken"));
    // `b` comes after the node that threw and still gets its update in the same frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 1);
}

}  // namespace
