// The seat-map document's member rules and defaults, the zone look-ups and the SVG text the layer reads.

#include "VLSeatMap/Models/VLSeatMapModel.h"
#include "VLSeatMap/Models/VLSeatMapRow.h"
#include "VLSeatMap/Models/VLSeatMapSection.h"

#include "Foundation/Core/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ns::Value json(const std::string& text) {
    auto value = ns::Value::parseJSON(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(ns::Value::object());
}

std::vector<std::string> ids(const VLSeatMapModel& model) {
    std::vector<std::string> out;
    for (const auto& section : model.sections()) {
        out.push_back(section->sectionId().value_or("?"));
    }
    return out;
}

TEST(SeatMapModelTest, NothingAndNonObjectDocumentsGiveAnEmptyModel) {
    for (const auto& document :
         {std::optional<ns::Value>(), std::optional(json("[1,2]")), std::optional(ns::Value("text")),
          std::optional(ns::Value()), std::optional(json(R"({"bbox": {"x": 1}, "": {"na": "nameless"}})"))}) {
        const auto model = VLSeatMapModel::initWithDictionary(document);
        EXPECT_TRUE(model->sections().empty());
        EXPECT_TRUE(model->sectionDictionary().empty());
        EXPECT_TRUE(model->zoneDictionary().empty());
        EXPECT_EQ(model->mapSize().width, 4096.0);
        EXPECT_EQ(model->mapSize().height, 4096.0);
        EXPECT_FALSE(model->svgRepresentationWithFillColor("#3FA9FF"));
        EXPECT_FALSE(model->venueId());
    }
}

TEST(SeatMapModelTest, MembersThatAreNotObjectsAreSkippedAndTheRestLoad) {
    const auto model = VLSeatMapModel::initWithDictionary(json(R"({
        "bbox": {"c": "#FFFFFF"}, "s1": {"na": "One", "zi": "z1"}, "s2": "string", "s3": [1, 2], "s4": 7,
        "s5": null, "s6": {"na": "Six", "zi": "z1"}})"));
    EXPECT_EQ(ids(*model), (std::vector<std::string>{"s1", "s6"}));
    EXPECT_EQ(model->sectionDictionary().size(), 2u);
    EXPECT_EQ(model->zoneDictionary().at("s6"), "z1");
}

TEST(SeatMapModelTest, SectionAndRowFieldsAndTheirDefaults) {
    const auto model = VLSeatMapModel::initWithDictionary(json(R"({
        "full": {"c": "#3FA9FF", "na": "Section 101", "zi": "2", "z": "Lower", "p": "M0 0 H10 V10 Z",
                 "row": {"A": {"na": "Row A", "p": "M0 0 H1 V1 Z"}, "B": {}}},
        "bare": {},
        "odd": {"c": "blue", "na": 12, "row": "not an object"},
        "emptyRows": {"row": {}}})"));
    const auto& full = model->sectionDictionary().at("full");
    ASSERT_TRUE(full->sectionColor());
    EXPECT_EQ(*full->sectionColor(), ui::Color::colorWithRGB(0x3FA9FF));
    EXPECT_EQ(full->sectionName(), "Section 101");
    EXPECT_EQ(full->zoneId(), "2");
    EXPECT_EQ(full->zoneName(), "Lower");
    EXPECT_EQ(full->path(), "M0 0 H10 V10 Z");
    ASSERT_TRUE(full->rows());
    ASSERT_EQ(full->rows()->size(), 2u);
    EXPECT_EQ(full->rows()->at("A")->rowId(), "A");
    EXPECT_EQ(full->rows()->at("A")->rowName(), "Row A");
    EXPECT_EQ(full->rows()->at("A")->path(), "M0 0 H1 V1 Z");
    EXPECT_EQ(full->rows()->at("B")->rowName(), "");
    EXPECT_FALSE(full->rows()->at("B")->path());

    const auto& bare = model->sectionDictionary().at("bare");
    EXPECT_EQ(bare->sectionId(), "bare");
    EXPECT_FALSE(bare->sectionColor()); // empty text reads as no colour
    EXPECT_EQ(bare->sectionName(), "");
    EXPECT_EQ(bare->zoneId(), "");
    EXPECT_EQ(bare->zoneName(), "");
    EXPECT_FALSE(bare->path());
    EXPECT_FALSE(bare->rows()); // absent, not empty

    const auto& odd = model->sectionDictionary().at("odd");
    EXPECT_FALSE(odd->sectionColor());
    EXPECT_EQ(odd->sectionName(), "12"); // a number reads as its text
    EXPECT_FALSE(odd->rows());

    ASSERT_TRUE(model->sectionDictionary().at("emptyRows")->rows());
    EXPECT_TRUE(model->sectionDictionary().at("emptyRows")->rows()->empty());
}

class ZoneLookupTest : public ::testing::Test {
protected:
    std::shared_ptr<VLSeatMapModel> model = VLSeatMapModel::initWithDictionary(json(R"({
        "a": {"zi": "1"}, "b": {"zi": "2"}, "c": {"zi": "1"}, "d": {}, "e": {"zi": ""}, "f": {"zi": "3"}})"));
};

TEST_F(ZoneLookupTest, SectionIdsInZone) {
    EXPECT_EQ(model->sectionIdsInZone("1"), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(model->sectionIdsInZone(""), (std::vector<std::string>{"d", "e"}));
    EXPECT_TRUE(model->sectionIdsInZone("9").empty());
    EXPECT_TRUE(model->sectionIdsInZone(std::nullopt).empty());
    EXPECT_EQ(model->zoneDictionary().at("d"), "");
}

TEST_F(ZoneLookupTest, SectionIdsInTheSameZone) {
    EXPECT_EQ(model->sectionIdsInTheSameZoneAsSectionIds({"c"}), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(model->sectionIdsInTheSameZoneAsSectionIds({"f", "a"}), (std::vector<std::string>{"a", "c", "f"}));
    EXPECT_EQ(model->sectionIdsInTheSameZoneAsSectionIds({"e"}), (std::vector<std::string>{"d", "e"}));
    EXPECT_TRUE(model->sectionIdsInTheSameZoneAsSectionIds({"x", "y"}).empty());
    EXPECT_TRUE(model->sectionIdsInTheSameZoneAsSectionIds({}).empty());
}

TEST(SeatMapSVGTest, OneSectionWithAPathAndNoRowsIsFourLines) {
    const auto model = VLSeatMapModel::initWithDictionary(json(R"({"101": {"p": "M0 0 H5 V5 Z"}})"));
    EXPECT_EQ(model->svgRepresentationWithFillColor("#3FA9FF"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg>\n"
              "<path d=\"M0 0 H5 V5 Z\" fill=\"#3FA9FF\" stroke-width=\"0\" section=\"101\"/>\n</svg>");
}

TEST(SeatMapSVGTest, RowsAreWrittenByTheirIdAndSectionsWithoutAPathOnlyByTheirRows) {
    const auto model = VLSeatMapModel::initWithDictionary(json(R"({
        "s1": {"row": {"A": {"p": "M1 1 H2 V2 Z"}, "B": {}}},
        "s2": {"p": "", "row": {}},
        "s3": {"p": "M0 0 H9 V9 Z"}})"));
    const auto svg = model->svgRepresentationWithFillColor("red");
    ASSERT_TRUE(svg);
    EXPECT_EQ(*svg, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg>\n"
                    "<path d=\"M1 1 H2 V2 Z\" fill=\"red\" stroke-width=\"0\" section=\"s1\" row=\"A\" />\n"
                    "<path d=\"\" fill=\"red\" stroke-width=\"0\" section=\"s1\" row=\"B\" />\n"
                    "<path d=\"M0 0 H9 V9 Z\" fill=\"red\" stroke-width=\"0\" section=\"s3\"/>\n</svg>");
}

TEST(SeatMapSVGTest, ARowWithAnEmptyIdIsNotWritten) {
    auto section = std::make_shared<VLSeatMapSection>();
    section->setSectionId("s");
    auto row = std::make_shared<VLSeatMapRow>();
    row->setRowId("");
    row->setPath("M0 0 H1 V1 Z");
    section->setRows(VLSeatMapSection::Rows{{"x", row}});
    VLSeatMapModel model;
    model.setSections({section});
    EXPECT_EQ(model.svgRepresentationWithFillColor("#000"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg>\n</svg>");
}

} // namespace
