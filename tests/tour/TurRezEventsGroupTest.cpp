// The tour group's posting events: header checks, audit, the lock and its override, record errors, dates.
#include "TurRezEventsFixture.h"

#include "core/ProgramFormats.h"

using platform::ui::SilentStop;

namespace tourtest {
namespace {

// Group header tests. fillNewGroup leaves ShpBas inserting a complete new group, so each case
// alters one value and posts.
class GroupEvents : public PostingEvents {
protected:
    // A new group of region SID on 20/06/2026 with every header value set.
    void fillNewGroup()
    {
        db::DataSet& g = m->ShpBas;
        // append puts ShpBas into Insert, and the header values below fill the new row.
        g.append();
        set(g, "Tur", QStringLiteral("KAP"));
        set(g, "Tarih", kNewDay);
        set(g, "Bolge", QStringLiteral("SID"));
        set(g, "Operator", QStringLiteral("SUN"));
        set(g, "MusTipi", QStringLiteral("YAB"));
        set(g, "Yet", 2);
    }
    // Counts rows of region SID, which only fillNewGroup uses. It stays 0 unless a new group was
    // written.
    int newGroups() { return scalar(QStringLiteral("select count(*) from ShpBas where Bolge = 'SID'")).toInt(); }

    // Also serves as the expected result of TypedDates' parse.
    const QDateTime kNewDay{QDate(2026, 6, 20), QTime(0, 0)};
};

// One refused header value: the field, the value written to it, the expected error text, and the
// name of the header edit the host is asked to focus.
struct HeaderCase {
    const char* field;
    QVariant value;
    const char* message;
    const char* edit;
};

TEST_F(GroupEvents, EachEmptyHeaderValueIsRefusedWithItsMessageAndEdit)
{
    // Tarih has two cases, a null value and a fixed early QDateTime, and both get the same
    // message. The focused edit names need not match the field names (Operator focuses Turop).
    const HeaderCase cases[] = {
        {"Tur", QString(), "Tur kodu boş geçilemez.", "Tur"},
        {"Bolge", QString(), "Tur bölgesi boş geçilemez.", "Bolge"},
        {"Tarih", QVariant(), "Tur tarihi boş geçilemez.", "Tarih"},
        {"Tarih", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "Tur tarihi boş geçilemez.", "Tarih"},
        {"Operator", QString(), "Operatör kodu boş geçilemez.", "Turop"},
        {"MusTipi", QString(), "Müşteri tipi boş geçilemez.", "MusTip"},
        {"Yet", 0, "Tur için pax belirtmelisiniz.", "Yet"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.message);
        // Messages and focused edits are cleared per case, so each comparison sees only that
        // case's output.
        messages.clear();
        recHost.edits.clear();
        fillNewGroup();
        set(m->ShpBas, c.field, c.value);
        // The refusal shows its message and then throws SilentStop out of post.
        EXPECT_THROW(m->ShpBas.post(), SilentStop);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().front().kind, platform::ui::MsgError);
        EXPECT_EQ(recHost.edits, QStringList{QString::fromLatin1(c.edit)});
        // The row stays in Insert. cancel below drops it before the next case appends again.
        EXPECT_EQ(m->ShpBas.state(), db::DataSetState::Insert) << "the row stays for the user to correct";
        m->ShpBas.cancel();
    }
    // No refused case wrote a group.
    EXPECT_EQ(newGroups(), 0);
}

// Yet is null and Beb is 1: the group is accepted with no message.
TEST_F(GroupEvents, ChildrenOrBabiesAloneArePax)
{
    fillNewGroup();
    set(m->ShpBas, "Yet", QVariant());
    set(m->ShpBas, "Beb", 1);
    m->ShpBas.post();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(newGroups(), 1);
}

TEST_F(GroupEvents, RegionWithoutRightIsRefusedWithoutFocus)
{
    dm.UserCode = QStringLiteral("AYSE");
    // The user has a region list but no recorded right for region SID, so the group is refused
    // without any edit being focused.
    dm.RegionList = QStringLiteral("ALN");   // AYSE has no region rights recorded
    fillNewGroup();
    EXPECT_THROW(m->ShpBas.post(), SilentStop);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Bu bölge için yetkiniz bulunmamakta.")});
    EXPECT_TRUE(recHost.edits.isEmpty());
    EXPECT_EQ(newGroups(), 0);
}

TEST_F(GroupEvents, NewGroupIsUnlockedAndStampedAsCreatedAnEditedOneAsChanged)
{
    dm.UserCode = QStringLiteral("ADMIN");
    fillNewGroup();
    // A new group starts with Kilit N before anything is posted.
    EXPECT_EQ(text(m->ShpBas, "Kilit"), QStringLiteral("N"));
    // A one-second margin, so a CrtDate stamped within the same second still passes the
    // comparison.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    m->ShpBas.post();
    EXPECT_EQ(scalar(QStringLiteral("select CrtUser from ShpBas where Bolge = 'SID'")).toString(),
              QStringLiteral("ADMIN"));
    EXPECT_GE(scalar(QStringLiteral("select CrtDate from ShpBas where Bolge = 'SID'")).toDateTime(), before);
    // A newly created group has no ChgUser.
    EXPECT_TRUE(scalar(QStringLiteral("select ChgUser from ShpBas where Bolge = 'SID'")).isNull());

    // A second user edits the group: ChgUser takes that user and CrtUser keeps the creator.
    dm.UserCode = QStringLiteral("MERT");
    m->ShpBas.edit();
    set(m->ShpBas, "Yet", 5);
    m->ShpBas.post();
    EXPECT_EQ(scalar(QStringLiteral("select ChgUser from ShpBas where Bolge = 'SID'")).toString(),
              QStringLiteral("MERT"));
    EXPECT_EQ(scalar(QStringLiteral("select CrtUser from ShpBas where Bolge = 'SID'")).toString(),
              QStringLiteral("ADMIN"));
}

TEST_F(GroupEvents, DuplicateGroupGetsTheDuplicateMessage)
{
    fillNewGroup();
    set(m->ShpBas, "Tarih", kDayA);
    set(m->ShpBas, "Bolge", QStringLiteral("ALN"));
    EXPECT_THROW(m->ShpBas.post(), SilentStop);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Bu kayıt daha önceden girilmiş. Kontrol Ediniz.")});
}

TEST_F(GroupEvents, OtherWriteErrorsShowTheServerMessage)
{
    fillNewGroup();
    set(m->ShpBas, "Operator", QStringLiteral("SUN"));
    // Dropping the table makes the write fail with a server error that is not a duplicate.
    exec(QStringLiteral("DROP TABLE ShpBas"));
    EXPECT_THROW(m->ShpBas.post(), SilentStop);
    ASSERT_EQ(messages.texts().size(), 1);
    // The server's text on a line of its own.
    EXPECT_TRUE(messages.texts().front().startsWith(QStringLiteral("Kayıt Hatası : \n")));
    // The message is longer than the prefix, so the server's text follows it.
    EXPECT_GT(messages.texts().front().size(), QStringLiteral("Kayıt Hatası : \n").size());
}

TEST_F(GroupEvents, LockedGroupRefusesEditAndDeleteUnlessTheOverrideIsSet)
{
    // Kilit Y is written to every group before opening, and opening shows the lock image.
    setLock(QStringLiteral("Y"));
    openGroup();
    EXPECT_TRUE(recHost.kilitImage);
    // edit is refused and the dataset stays in Browse.
    EXPECT_THROW(m->ShpBas.edit(), SilentStop);
    EXPECT_EQ(m->ShpBas.state(), db::DataSetState::Browse);
    EXPECT_THROW(m->ShpBas.remove(), SilentStop);
    // The refused remove left group A's row in place.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ShpBas where Tarih = :D")).toInt(), 1);
    EXPECT_EQ(messages.texts(),
              QStringList(2, QStringLiteral("Bu tur kilitli oldugu için işlem yapamazsınız")));
    EXPECT_EQ(messages.shown().front().kind, platform::ui::MsgWarning);

    // The lock button: edit allowed once, unlocking on the way; after the post the lock holds again.
    m->KilitKontrolYok = true;
    m->ShpBas.edit();
    set(m->ShpBas, "Kilit", QStringLiteral("N"));
    EXPECT_FALSE(recHost.kilitImage);
    set(m->ShpBas, "Kilit", QStringLiteral("Y"));
    m->ShpBas.post();
    // The post resets the override, so the next edit is refused.
    EXPECT_FALSE(m->KilitKontrolYok);
    EXPECT_THROW(m->ShpBas.edit(), SilentStop);

    m->KilitKontrolYok = true;
    // Reopening the group also resets an override that was never used.
    m->ShpBas.close();
    m->ShpBas.open();
    EXPECT_FALSE(m->KilitKontrolYok) << "opening a group resets the override";
}

TEST_F(GroupEvents, OnlyAnExactCapitalYLocks)
{
    // Lower-case y, N and null are each treated as unlocked: no image, no warning, and edit enters
    // Edit.
    for (const QVariant& kilit : {QVariant(QStringLiteral("y")), QVariant(QStringLiteral("N")), QVariant()}) {
        SCOPED_TRACE(kilit.toString().toStdString());
        setLock(kilit);
        openGroup();
        EXPECT_FALSE(recHost.kilitImage);
        m->ShpBas.edit();
        EXPECT_EQ(m->ShpBas.state(), db::DataSetState::Edit);
        // cancel leaves the dataset in Browse for the next value's reopen.
        m->ShpBas.cancel();
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(GroupEvents, TypedDates)
{
    openGroup();
    m->ShpBas.edit();
    db::Field& tarih = m->ShpBas.field(QStringLiteral("Tarih"));
    // Day/month/year text with a four-digit year parses to kNewDay.
    tour::TarihSetText(tarih, QStringLiteral("20/06/2026"));
    EXPECT_EQ(tarih.asDateTime(), kNewDay);
    // The program's empty date text clears the field.
    tour::TarihSetText(tarih, core::ProgramFormats::emptyDateText());
    EXPECT_TRUE(tarih.isNull());
    tour::TarihSetText(tarih, QStringLiteral("20/06/2026"));
    // A null string clears a date that was set just before.
    tour::TarihSetText(tarih, QString());
    EXPECT_TRUE(tarih.isNull());
    // The sales grid's date edit, untouched, has two-digit years.
    tour::TarihSetText(tarih, QStringLiteral("20/06/2026"));
    // The blank mask with two-digit years also clears it, with no message.
    tour::TarihSetText(tarih, QStringLiteral("  /  /  "));
    EXPECT_TRUE(tarih.isNull());
    EXPECT_TRUE(messages.texts().isEmpty());

    tour::TarihSetText(tarih, QStringLiteral("20/06/2026"));
    // An impossible day throws SilentStop, leaves the field null and shows the text with a
    // warning.
    EXPECT_THROW(tour::TarihSetText(tarih, QStringLiteral("31/02/2026")), SilentStop);
    EXPECT_TRUE(tarih.isNull());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("31/02/2026 Hatalı tarih")});
    EXPECT_EQ(messages.shown().front().kind, platform::ui::MsgWarning);
}

} // namespace
} // namespace tourtest
