// What fires, in which order and in which state, for each dataset operation.
#include "DataSetTestSupport.h"

#include "platform/db/dataset/MemTable.h"

#include <gtest/gtest.h>

using namespace db;
using dstest::EventLog;

namespace {

using Step = std::function<void(MemTable&)>;

// One scenario. The given number of rows is posted and the first row made current. prepare then
// runs, and its events are discarded before action runs, so only the action's events are compared
// with expected.
struct OrderCase {
    const char* name;
    int rows;              // rows posted before the case (the first one current)
    Step prepare;          // run before recording
    // The operation whose events are recorded.
    Step action;
    // Entries take the form "event:state", where state is the dataset state when the event fired.
    // Field events also carry the field name and the value, as in "validate Adet=5:edit".
    QStringList expected;
    Step check;            // optional checks of the state afterwards
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

// Leaves the current row in Edit with Adet changed to 99. The first posted row holds Adet 1, so
// cases can tell a modified row from one that was merely put into Edit.
void editAdet(MemTable& t)
{
    t.edit();
    t["Adet"].setAsInteger(99);
}

// Expected for any operation that starts a new row from Browse. The scroll events enclose the
// new-record handler, and onNewRecord already sees the Insert state.
const QStringList insertEvents = {"beforeInsert:browse", "beforeScroll:browse", "onNewRecord:insert",
                                  "afterInsert:insert", "afterScroll:insert"};

// Several cases pin down implicit steps. Leaving a modified row posts it first. An unmodified
// edit, or an untouched new row, is cancelled. Edit on an empty dataset inserts. Next at eof and a
// failed locate fire only beforeScroll. EditWhileEditing and PostInBrowse fire nothing. Delete of
// a new row becomes a cancel. CloseDropsAnEdit reopens and finds Adet still 1.
const OrderCase cases[] = {
    {"OpenWithRows", 2, [](MemTable& t) { t.close(); }, [](MemTable& t) { t.open(); },
     {"beforeOpen:inactive", "afterOpen:browse", "afterScroll:browse"},
     [](MemTable& t) { EXPECT_TRUE(t.bof()); EXPECT_FALSE(t.eof()); }},
    {"OpenEmpty", 0, [](MemTable& t) { t.close(); }, [](MemTable& t) { t.open(); },
     {"beforeOpen:inactive", "afterOpen:browse"},
     [](MemTable& t) { EXPECT_TRUE(t.bof()); EXPECT_TRUE(t.eof()); }},
    {"Close", 1, nullptr, [](MemTable& t) { t.close(); }, {"beforeClose:browse", "afterClose:inactive"}, nullptr},
    {"CloseDropsAnEdit", 1, editAdet, [](MemTable& t) { t.close(); },
     {"beforeClose:edit", "afterClose:inactive"},
     [](MemTable& t) { t.open(); EXPECT_EQ(t["Adet"].asInteger(), 1); }},
    {"Next", 2, nullptr, [](MemTable& t) { t.next(); }, {"beforeScroll:browse", "afterScroll:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recNo(), 2); EXPECT_FALSE(t.eof()); }},
    {"NextOnLastRowSetsEof", 1, nullptr, [](MemTable& t) { t.next(); }, {"beforeScroll:browse", "afterScroll:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recNo(), 1); EXPECT_TRUE(t.eof()); }},
    {"NextAtEof", 1, [](MemTable& t) { t.next(); }, [](MemTable& t) { t.next(); }, {"beforeScroll:browse"}, nullptr},
    {"PriorOnFirstRowSetsBof", 2, [](MemTable& t) { t.next(); t.prior(); }, [](MemTable& t) { t.prior(); },
     {"beforeScroll:browse", "afterScroll:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recNo(), 1); EXPECT_TRUE(t.bof()); }},
    {"Last", 2, nullptr, [](MemTable& t) { t.last(); }, {"beforeScroll:browse", "afterScroll:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recNo(), 2); EXPECT_TRUE(t.eof()); }},
    {"NextPostsAModifiedRow", 2, editAdet, [](MemTable& t) { t.next(); },
     {"beforePost:edit", "afterPost:browse", "beforeScroll:browse", "afterScroll:browse"},
     [](MemTable& t) { t.first(); EXPECT_EQ(t["Adet"].asInteger(), 99); }},
    {"NextCancelsAnUnmodifiedRow", 2, [](MemTable& t) { t.edit(); }, [](MemTable& t) { t.next(); },
     {"beforeCancel:edit", "afterCancel:browse", "beforeScroll:browse", "afterScroll:browse"}, nullptr},
    {"NextDropsAnUntouchedNewRow", 1, [](MemTable& t) { t.append(); }, [](MemTable& t) { t.first(); },
     {"beforeCancel:insert", "afterCancel:browse", "beforeScroll:browse", "afterScroll:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recordCount(), 1); }},
    {"Edit", 1, nullptr, [](MemTable& t) { t.edit(); }, {"beforeEdit:browse", "afterEdit:edit"}, nullptr},
    {"EditOfAnEmptyDataSetInserts", 0, nullptr, [](MemTable& t) { t.edit(); }, insertEvents,
     [](MemTable& t) { EXPECT_EQ(t.state(), DataSetState::Insert); }},
    {"EditWhileEditing", 1, [](MemTable& t) { t.edit(); }, [](MemTable& t) { t.edit(); }, {}, nullptr},
    {"Insert", 1, nullptr, [](MemTable& t) { t.insert(); }, insertEvents, nullptr},
    {"AppendPostsAModifiedRowFirst", 1, editAdet, [](MemTable& t) { t.append(); },
     QStringList{"beforePost:edit", "afterPost:browse"} + insertEvents, nullptr},
    {"PostEdit", 1, editAdet, [](MemTable& t) { t.post(); }, {"beforePost:edit", "afterPost:browse"}, nullptr},
    {"PostInsert", 1, [](MemTable& t) { t.append(); t["Kod"].setAsString("N"); }, [](MemTable& t) { t.post(); },
     {"beforePost:insert", "afterPost:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recordCount(), 2); EXPECT_EQ(t.recNo(), 2); }},
    {"PostInBrowse", 1, nullptr, [](MemTable& t) { t.post(); }, {}, nullptr},
    {"CancelEdit", 1, editAdet, [](MemTable& t) { t.cancel(); }, {"beforeCancel:edit", "afterCancel:browse"},
     [](MemTable& t) { EXPECT_EQ(t["Adet"].asInteger(), 1); }},
    {"CancelInsert", 1, [](MemTable& t) { t.insert(); }, [](MemTable& t) { t.cancel(); },
     {"beforeCancel:insert", "afterCancel:browse"}, [](MemTable& t) { EXPECT_EQ(t.recordCount(), 1); }},
    {"Delete", 2, nullptr, [](MemTable& t) { t.remove(); },
     {"beforeDelete:browse", "beforeScroll:browse", "afterDelete:browse", "afterScroll:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recordCount(), 1); EXPECT_EQ(t["Kod"].asString(), "K2"); }},
    {"DeleteOfANewRowCancelsIt", 1, [](MemTable& t) { t.append(); }, [](MemTable& t) { t.remove(); },
     {"beforeCancel:insert", "afterCancel:browse"}, [](MemTable& t) { EXPECT_EQ(t.recordCount(), 1); }},
    {"DeleteWhileEditing", 2, editAdet, [](MemTable& t) { t.remove(); },
     {"beforeDelete:edit", "beforeScroll:edit", "afterDelete:browse", "afterScroll:browse"}, nullptr},
    {"LocateFound", 2, nullptr, [](MemTable& t) { t.locate("Kod", "K2"); }, {"beforeScroll:browse", "afterScroll:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recNo(), 2); }},
    {"LocateNotFound", 2, nullptr, [](MemTable& t) { t.locate("Kod", "K9"); }, {"beforeScroll:browse"},
     [](MemTable& t) { EXPECT_EQ(t.recNo(), 1); }},
    {"FieldSet", 1, [](MemTable& t) { t.edit(); }, [](MemTable& t) { t["Adet"].setAsInteger(5); },
     {"validate Adet=5:edit", "change Adet=5:edit"}, [](MemTable& t) { EXPECT_TRUE(t.isModified()); }},
    {"RefreshPostsAModifiedRow", 1, editAdet, [](MemTable& t) { t.refresh(); }, {"beforePost:edit", "afterPost:browse"},
     [](MemTable& t) { EXPECT_EQ(t["Adet"].asInteger(), 99); }},
};

class EventOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(EventOrder, FiresInTheOrderOfTheOriginalComponents)
{
    const OrderCase& c = GetParam();
    MemTable t;
    t.addField("Kod", FieldType::String, 10);
    t.addField("Adet", FieldType::Integer);
    t.open();
    // Row i is posted with Kod "K(i+1)" and Adet i+1. This is why Delete expects "K2" to remain
    // and CancelEdit expects Adet back at 1.
    for (int i = 0; i < c.rows; ++i) {
        t.append();
        t["Kod"].setAsString(QStringLiteral("K%1").arg(i + 1));
        t["Adet"].setAsInteger(i + 1);
        t.post();
    }
    // Makes the first row current, as OrderCase.rows states. It runs before the log is attached,
    // so its scroll events are not recorded.
    t.first();
    EventLog log;
    // Records dataset events, plus field events for Adet only. The Kod assignments made in prepare
    // or action therefore leave no field entries.
    log.attach(t, {"Adet"});
    if (c.prepare)
        c.prepare(t);
    // Empties the log, dropping everything prepare fired.
    log.take();
    c.action(t);
    // Both lists are joined into one string so that a mismatch prints the whole sequences side by
    // side.
    EXPECT_EQ(log.take().join(", ").toStdString(), c.expected.join(", ").toStdString());
    if (c.check)
        c.check(t);
}

// Each instantiated test is named after its case's name.
INSTANTIATE_TEST_SUITE_P(Operations, EventOrder, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

} // namespace
