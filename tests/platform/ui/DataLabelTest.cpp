// The data-aware label: it shows its field in the active row and follows the row, the dataset and the fields
// its looked-up name comes from; text set on it stays until the dataset changes again.
#include "platform/db/dataset/MemTable.h"
#include "platform/ui/DataLabel.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class DataLabelTest : public ::testing::Test {
protected:
    DataLabelTest()
    {
        regions.addField(QStringLiteral("Kod"), db::FieldType::String, 3);
        regions.addField(QStringLiteral("Adi"), db::FieldType::String, 30);
        regions.open();
        for (const auto& [kod, adi] : {std::pair{"ALN", "Alanya"}, std::pair{"SID", "Side"}}) {
            regions.append();
            regions.field(QStringLiteral("Kod")).setAsString(QString::fromLatin1(kod));
            regions.field(QStringLiteral("Adi")).setAsString(QString::fromLatin1(adi));
            regions.post();
        }
        groups = std::make_unique<db::MemTable>();
        groups->addField(QStringLiteral("Bolge"), db::FieldType::String, 3);
        groups->addLookupField(QStringLiteral("BolgeAdi"), db::FieldType::String, 30,
                               {QStringLiteral("Bolge"), &regions, QStringLiteral("Kod"), QStringLiteral("Adi")});
        groups->open();
        for (const char* bolge : {"ALN", "SID"}) {
            groups->append();
            groups->field(QStringLiteral("Bolge")).setAsString(QString::fromLatin1(bolge));
            groups->post();
        }
        groups->first();
    }

    db::MemTable regions;
    std::unique_ptr<db::MemTable> groups;
    platform::ui::DataLabel label;
};

TEST_F(DataLabelTest, ShowsTheLookedUpNameOfTheActiveRowAndFollowsIt)
{
    label.bind(groups.get(), QStringLiteral("BolgeAdi"));
    EXPECT_EQ(label.text(), QStringLiteral("Alanya"));
    groups->next();
    EXPECT_EQ(label.text(), QStringLiteral("Side"));

    // A name written by hand stays until the row changes; a changed code brings its own name.
    label.setText(QStringLiteral("Side (elle)"));
    groups->edit();
    EXPECT_EQ(label.text(), QStringLiteral("Side"));
    groups->field(QStringLiteral("Bolge")).setAsString(QStringLiteral("ALN"));
    EXPECT_EQ(label.text(), QStringLiteral("Alanya"));
    groups->cancel();
    EXPECT_EQ(label.text(), QStringLiteral("Side"));
    groups->append();
    EXPECT_TRUE(label.text().isEmpty()) << "a new row has no code yet";
    groups->cancel();

    groups->close();
    EXPECT_TRUE(label.text().isEmpty());
    groups.reset();
    EXPECT_TRUE(label.text().isEmpty()) << "a dataset destroyed leaves the label empty";
    label.unbind();
}

} // namespace
