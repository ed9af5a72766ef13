// Whatever single file step fails, a change leaves the school as it was before or as it is after
// the change, and says which: no pupil is lost, split between two classes, or half deleted.
#include <gtest/gtest.h>

#include <functional>

#include "tests/admin/changes/ChangeSchool.h"

namespace fd::admin {
namespace {

// One change under test: prepare builds the tree and queues the prompter's answers and inputs, run
// performs the change through the file operations it is given. The same pair runs once on the real
// operations for the reference trees, then once for every fault.
struct FaultCase {
  const char* name;
  std::function<void(ChangeSchool&)> prepare;        // the tree and the answers to the questions
  std::function<bool(ChangeSchool&, FileOps&)> run;  // true when the change reports it is done
};

// Ann only in 7A, Bo in both classes and a settings section for 7A alone, so the changes meet a
// name clash and a thresholds section.
void twoClasses(ChangeSchool& school) {
  school.addThresholds(QStringLiteral("7A"));
  school.addClass(QStringLiteral("7A"));
  school.addClass(QStringLiteral("7B"));
  school.addPupil(QStringLiteral("7A"), QStringLiteral("Ann"));
  school.addPupil(QStringLiteral("7A"), QStringLiteral("Bo"));
  school.addPupil(QStringLiteral("7B"), QStringLiteral("Bo"));
}

const FaultCase kCases[] = {
    {"pupil delete with backup", twoClasses,
     [](ChangeSchool& s, FileOps& files) {
       return deletePupil(s.context(files), QStringLiteral("7A"), QStringLiteral("Ann"), true,
                          false, nullptr) == ChangeResult::Done;
     }},
    {"class delete with backup",
     [](ChangeSchool& s) {
       twoClasses(s);
       s.prompter.answers.enqueue(PromptButton::Yes);
     },
     [](ChangeSchool& s, FileOps& files) {
       return deleteClass(s.context(files), QStringLiteral("7A"), true, nullptr) ==
              ChangeResult::Done;
     }},
    {"pupil move", twoClasses,
     [](ChangeSchool& s, FileOps& files) {
       return movePupil(s.context(files), QStringLiteral("7A"), QStringLiteral("Ann"),
                        QStringLiteral("7B"), false) == ChangeResult::Done;
     }},
    {"class move with an equal name",
     [](ChangeSchool& s) {
       twoClasses(s);
       s.addPupil(QStringLiteral("7A"), QStringLiteral("Cy"));
       s.prompter.answers.enqueue(PromptButton::Yes);
     },
     [](ChangeSchool& s, FileOps& files) {
       return moveClass(s.context(files), QStringLiteral("7A"), QStringLiteral("7B")).result ==
              ChangeResult::Done;
     }},
    {"pupil rename",
     [](ChangeSchool& s) {
       twoClasses(s);
       s.prompter.inputs.enqueue(QStringLiteral("Anne"));
     },
     [](ChangeSchool& s, FileOps& files) {
       return renamePupil(s.context(files), QStringLiteral("7A"), QStringLiteral("Ann")) ==
              ChangeResult::Done;
     }},
    {"class rename",
     [](ChangeSchool& s) {
       twoClasses(s);
       s.prompter.inputs.enqueue(QStringLiteral("8A"));
     },
     [](ChangeSchool& s, FileOps& files) {
       return renameClass(s.context(files), QStringLiteral("7A"), nullptr) == ChangeResult::Done;
     }},
    {"repair of one pupil into a new class",
     [](ChangeSchool& s) {
       // Dan's six files lie in the statistics root itself with the class part 9C, and no 9C
       // folder exists, so the repair has to make the class.
       s.addPupil(QStringLiteral("9C"), QStringLiteral("Dan"), s.roots.statisticsFolder);
     },
     [](ChangeSchool& s, FileOps& files) { return repairMisplaced(s.context(files)); }},
};

TEST(ChangeFaults, EveryFailingStepLeavesTheTreeBeforeOrAfter) {
  for (const FaultCase& c : kCases) {
    ChangeSchool reference;
    c.prepare(reference);
    const QMap<QString, QByteArray> before = reference.snapshot();
    ASSERT_TRUE(c.run(reference, realFileOps())) << c.name;
    const QMap<QString, QByteArray> after = reference.snapshot();
    // Before and after must differ, or a change that did nothing would pass every fault case.
    ASSERT_NE(before, after) << c.name;

    for (const FaultyFileOps::Fault fault :
         {FaultyFileOps::Fault::Refuse, FaultyFileOps::Fault::ShortCopy}) {
      // n counts up from 1 until a run makes fewer counted calls than n; then the n-th call never
      // came, every step has had its turn to fail, and the loop ends. For example, a change of 12
      // file steps fails at n = 1 to 12, and at n = 13 it runs through with calls() == 12.
      for (int n = 1;; ++n) {
        ChangeSchool school;
        c.prepare(school);
        FaultyFileOps files(n, fault);
        bool done = false;
        // A ProgramEnd thrown out of the change counts as not done, and the tree must then still
        // be the before tree.
        try {
          done = c.run(school, files);
        } catch (const ProgramEnd&) {
          done = false;
        }
        const QMap<QString, QByteArray> state = school.snapshot();
        const std::string where =
            std::string(c.name) +
            (fault == FaultyFileOps::Fault::Refuse ? ", refused call " : ", short copy ") +
            std::to_string(n);
        // A run that reports done must match the after tree and one that does not must match the
        // before tree; anything else is a half-made change.
        EXPECT_TRUE(state == (done ? after : before)) << where;
        if (!done) {
          // A run that is not done must have told the user, and its last prompt must be a message.
          ASSERT_FALSE(school.prompter.prompts.isEmpty()) << where;
          EXPECT_EQ(school.prompter.prompts.last().kind, ScriptedPrompter::Kind::Message)
              << where << ": the failure is not told";
        }
        // With short copies only copies are counted, so the loop ends once the last copy has been
        // cut short.
        if (files.calls() < n) {
          EXPECT_TRUE(done) << where;
          // How many steps were each made to fail, for the test report.
          if (fault == FaultyFileOps::Fault::Refuse) {
            // With refusals every kind of call counts, so n - 1 is the number of file steps the
            // change made.
            RecordProperty(std::string(c.name) + " file steps", n - 1);
          }
          break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace fd::admin
