#include "refs/ClothingSizes.h"

#include <array>

namespace mx::refs {

namespace {

// Sheet 0, "Women Dress Sizes". UK is US + 4 (US 8 is UK 12); Australian dress sizes are the UK
// ones; FR is DE + 2.
constexpr std::u16string_view kWomenDressHeadings[] = {u"US", u"UK", u"FR", u"IT", u"DE", u"AU", u"JP", u"KR"};
constexpr int kWomenDressWidths[] = {50, 50, 50, 50, 50, 50, 50, 50};
constexpr std::u16string_view kWomenDress[] = {
    u"0",  u"4",  u"32", u"36", u"30", u"4",  u"5",  u"44",
    u"2",  u"6",  u"34", u"38", u"32", u"6",  u"7",  u"55",
    u"4",  u"8",  u"36", u"40", u"34", u"8",  u"9",  u"55",
    u"6",  u"10", u"38", u"42", u"36", u"10", u"11", u"66",
    u"8",  u"12", u"40", u"44", u"38", u"12", u"13", u"66",
    u"10", u"14", u"42", u"46", u"40", u"14", u"15", u"77",
    u"12", u"16", u"44", u"48", u"42", u"16", u"17", u"88",
    u"14", u"18", u"46", u"50", u"44", u"18", u"19", u"",
    u"16", u"20", u"48", u"52", u"46", u"20", u"21", u"",
    u"18", u"22", u"50", u"54", u"48", u"22", u"23", u"",
    u"20", u"24", u"52", u"56", u"50", u"24", u"25", u"",
    u"22", u"26", u"54", u"58", u"52", u"26", u"27", u"",
    u"24", u"28", u"56", u"60", u"54", u"28", u"",   u"",
};

// Sheet 1, "Women Shoe Sizes": UK = US - 2½, AU = US - 1½, JP = US + 16.
constexpr std::u16string_view kWomenShoeHeadings[] = {u"US", u"UK", u"Europe", u"AU", u"JP"};
constexpr int kWomenShoeWidths[] = {50, 50, 50, 50, 50};
constexpr std::u16string_view kWomenShoe[] = {
    u"5",   u"2½", u"35",   u"3½",  u"21",
    u"5½",  u"3",  u"35½",  u"4",   u"21.5",
    u"6",   u"3½", u"36",   u"4½",  u"22",
    u"6½",  u"4",  u"37",   u"5",   u"22.5",
    u"7",   u"4½", u"37½",  u"5½",  u"23",
    u"7½",  u"5",  u"38",   u"6",   u"23.5",
    u"8",   u"5½", u"38½",  u"6½",  u"24",
    u"8½",  u"6",  u"39",   u"7",   u"24.5",
    u"9",   u"6½", u"40",   u"7½",  u"25",
    u"9½",  u"7",  u"41",   u"8",   u"25.5",
    u"10",  u"7½", u"42",   u"8½",  u"26",
    u"11",  u"8½", u"43",   u"9½",  u"27",
    u"12",  u"9½", u"44",   u"10½", u"28",
};

// Sheet 2, "Women Hosiery Sizes".
constexpr std::u16string_view kHosieryHeadings[] = {u"Size", u"Height", u"Weight"};
constexpr int kHosieryWidths[] = {50, 65, 50};
constexpr std::u16string_view kHosiery[] = {
    u"A",  u"150-163", u"40-51",
    u"B",  u"150-163", u"56-68",
    u"B",  u"165-175", u"45-61",
    u"C",  u"165-175", u"60-74",
    u"C",  u"178-183", u"54-63",
    u"D",  u"155-175", u"70-83",
    u"XS", u"145-155", u"36-50",
    u"S",  u"152-170", u"41-61",
    u"M",  u"155-180", u"52-75",
    u"L",  u"157-180", u"70-91",
};

// Sheet 3, "Men Shirt Sizes".
constexpr std::u16string_view kMenShirtHeadings[] = {u"US", u"Europe", u"UK", u"JP"};
constexpr int kMenShirtWidths[] = {50, 50, 50, 50};
constexpr std::u16string_view kMenShirt[] = {
    u"14",  u"36", u"14",  u"36",
    u"14½", u"37", u"14½", u"37",
    u"15",  u"38", u"15",  u"38",
    u"15½", u"39", u"15½", u"39",
    u"16",  u"41", u"16",  u"41",
    u"16½", u"42", u"16½", u"42",
    u"17",  u"43", u"17",  u"43",
    u"17½", u"44", u"17½", u"44",
};

// Sheet 4, "Men Shoe Sizes": JP = US + 18.
constexpr std::u16string_view kMenShoeHeadings[] = {u"US", u"UK", u"Europe", u"AU", u"JP"};
constexpr int kMenShoeWidths[] = {50, 50, 50, 50, 50};
constexpr std::u16string_view kMenShoe[] = {
    u"6",   u"5½",  u"38",   u"5½",  u"24",
    u"6½",  u"6",   u"38½",  u"6",   u"24.5",
    u"7",   u"6½",  u"39",   u"6½",  u"25",
    u"7½",  u"7",   u"40",   u"7",   u"25.5",
    u"8",   u"7½",  u"41",   u"7½",  u"26",
    u"8½",  u"8",   u"42",   u"8",   u"26.5",
    u"9",   u"8½",  u"43",   u"8½",  u"27",
    u"10½", u"10",  u"44",   u"10",  u"28.5",
    u"11½", u"11",  u"45",   u"11",  u"29.5",
    u"12½", u"12",  u"46½",  u"12",  u"30.5",
    u"14",  u"13½", u"48½",  u"13½", u"32",
};

// Sheet 5, "Girl Shoe Sizes": children's sizes are the same for girls and boys, UK = US - ½ (US
// 1 after US 13½ is UK 13½, US 1½ is UK 1).
constexpr std::u16string_view kGirlShoeHeadings[] = {u"US", u"UK", u"JP", u"Europe"};
constexpr int kGirlShoeWidths[] = {50, 50, 50, 50};
constexpr std::u16string_view kGirlShoe[] = {
    u"9.5",  u"9",    u"14.5", u"26",
    u"10",   u"9.5",  u"15",   u"26.5",
    u"10.5", u"10",   u"15.5", u"27",
    u"11",   u"10.5", u"16",   u"27.5",
    u"11.5", u"11",   u"16.5", u"28",
    u"12",   u"11.5", u"17",   u"28.5",
    u"12.5", u"12",   u"17.5", u"29",
    u"13",   u"12.5", u"18",   u"30",
    u"13.5", u"13",   u"18.5", u"30.5",
    u"1",    u"13.5", u"19",   u"31",
    u"1.5",  u"1",    u"19.5", u"31.5",
    u"2",    u"1.5",  u"20",   u"32.5",
    u"2.5",  u"2",    u"20.5", u"33",
    u"3",    u"2.5",  u"21",   u"33.5",
    u"3.5",  u"3",    u"21.5", u"34",
    u"4",    u"3.5",  u"22",   u"35",
};

// Sheet 6, "Boy Shoe Sizes".
constexpr std::u16string_view kBoyShoeHeadings[] = {u"US", u"UK", u"JP", u"Europe"};
constexpr int kBoyShoeWidths[] = {50, 50, 50, 50};
constexpr std::u16string_view kBoyShoe[] = {
    u"11.5", u"11",   u"16.5", u"29",
    u"12",   u"11.5", u"17",   u"29.7",
    u"12.5", u"12",   u"17.5", u"30.5",
    u"13",   u"12.5", u"18",   u"31",
    u"13.5", u"13",   u"18.5", u"31.5",
    u"1",    u"13.5", u"19",   u"33",
    u"1.5",  u"1",    u"19.5", u"33.5",
    u"2",    u"1.5",  u"20",   u"34",
    u"2.5",  u"2",    u"20.5", u"34.7",
    u"3",    u"2.5",  u"21",   u"35",
    u"3.5",  u"3",    u"21.5", u"35.5",
    u"4",    u"3.5",  u"22",   u"36",
    u"4.5",  u"4",    u"22.5", u"37",
    u"5",    u"4.5",  u"23",   u"37.5",
};

// Sheet 7, "Children Clothing Sizes": the numbered and the lettered size, both headed "Size".
constexpr std::u16string_view kChildrenHeadings[] = {u"Size", u"Size", u"Age", u"Height (cm)"};
constexpr int kChildrenWidths[] = {45, 45, 75, 75};
constexpr std::u16string_view kChildren[] = {
    u"4",  u"XS",  u"3-4 yrs",   u"104-109",
    u"5",  u"S",   u"4-5 yrs",   u"112-117",
    u"6",  u"S",   u"5-6 yrs",   u"119-124",
    u"7",  u"M",   u"6-7 yrs",   u"127-132",
    u"8",  u"M",   u"7-8 yrs",   u"135-140",
    u"10", u"L",   u"9-10 yrs",  u"142-147",
    u"12", u"XL",  u"11-12 yrs", u"150-155",
    u"14", u"XXL", u"13 yrs",    u"157-160",
};

// Sheet 8, "Infant Clothing Sizes".
constexpr std::u16string_view kInfantHeadings[] = {u"Size", u"Age", u"Height", u"Weight"};
constexpr int kInfantWidths[] = {45, 85, 75, 65};
constexpr std::u16string_view kInfant[] = {
    u"XS", u"0-3 months",   u"up to 61", u"5",
    u"S",  u"3-6 months",   u"61-69",    u"5-8",
    u"M",  u"6-12 months",  u"69-76",    u"8-10",
    u"L",  u"12-18 months", u"76-81",    u"10-12",
    u"XL", u"18-24 months", u"81-89",    u"12-14",
    u"2T", u"2-3 years",    u"89-96",    u"14-15",
    u"3T", u"3-4 years",    u"96-102",   u"15-16",
    u"4T", u"4-5 years",    u"102-107",  u"16-17",
    u"5T", u"5+ years",     u"107-112",  u"17-20",
};

// Sheet 9, "Women Bra Sizes". UK, French and international cups agree with the US ones through
// D; US DD is UK DD (E in France and internationally), US DDD/F is UK E (F in France and
// internationally). Australia takes the UK cup letters.
constexpr std::u16string_view kBraHeadings[] = {u"US", u"UK", u"France", u"Australia", u"International", u"Japan"};
// "International" is 62 pixels wide in the dialog font at 96 dpi, more than all of a 60-pixel
// column even without the heading's margins: its column is 66, the heading and its margins.
constexpr int kBraWidths[] = {60, 60, 60, 60, 66, 60};
constexpr std::u16string_view kBra[] = {
    u"32A",  u"32A",  u"85A",   u"10A",  u"70A",  u"A70",
    u"32B",  u"32B",  u"85B",   u"10B",  u"70B",  u"B70",
    u"32C",  u"32C",  u"85C",   u"10C",  u"70C",  u"C70",
    u"32D",  u"32D",  u"85D",   u"10D",  u"70D",  u"D70",
    u"34A",  u"34A",  u"90A",   u"12A",  u"75A",  u"A75",
    u"34B",  u"34B",  u"90B",   u"12B",  u"75B",  u"B75",
    u"34C",  u"34C",  u"90C",   u"12C",  u"75C",  u"C75",
    u"34D",  u"34D",  u"90D",   u"12D",  u"75D",  u"D75",
    u"34DD", u"34DD", u"90E",   u"12DD", u"75E",  u"E75",
    u"34F",  u"34E",  u"90F",   u"12E",  u"75F",  u"F75",
    u"36A",  u"36A",  u"95A",   u"14A",  u"80A",  u"A80",
    u"36B",  u"36B",  u"95B",   u"14B",  u"80B",  u"B80",
    u"36C",  u"36C",  u"95C",   u"14C",  u"80C",  u"C80",
    u"36D",  u"36D",  u"95D",   u"14D",  u"80D",  u"D80",
    u"36DD", u"36DD", u"95E",   u"14DD", u"80E",  u"E80",
    u"36F",  u"36E",  u"95F",   u"14E",  u"80F",  u"F80",
    u"38A",  u"38A",  u"100A",  u"16A",  u"85A",  u"A85",
    u"38B",  u"38B",  u"100B",  u"16B",  u"85B",  u"B85",
    u"38C",  u"38C",  u"100C",  u"16C",  u"85C",  u"C85",
    u"38D",  u"38D",  u"100D",  u"16D",  u"85D",  u"D85",
    u"38DD", u"38DD", u"100E",  u"16DD", u"85E",  u"E85",
    u"38F",  u"38E",  u"100F",  u"16E",  u"85F",  u"F85",
    u"40A",  u"40A",  u"105A",  u"18A",  u"90A",  u"A90",
    u"40B",  u"40B",  u"105B",  u"18B",  u"90B",  u"B90",
    u"40C",  u"40C",  u"105C",  u"18C",  u"90C",  u"C90",
    u"40D",  u"40D",  u"105D",  u"18D",  u"90D",  u"D90",
    u"40DD", u"40DD", u"105E",  u"18DD", u"90E",  u"E90",
    u"40F",  u"40E",  u"105F",  u"18E",  u"90F",  u"F90",
    u"42A",  u"42A",  u"110A",  u"20A",  u"95A",  u"A95",
    u"42B",  u"42B",  u"110B",  u"20B",  u"95B",  u"B95",
    u"42C",  u"42C",  u"110C",  u"20C",  u"95C",  u"C95",
    u"42D",  u"42D",  u"110D",  u"20D",  u"95D",  u"D95",
    u"42DD", u"42DD", u"110E",  u"20DD", u"95E",  u"E95",
    u"42F",  u"42E",  u"110F",  u"20E",  u"95F",  u"F95",
};

// Sheet 10, "Men Suit/Coat Sizes".
constexpr std::u16string_view kMenSuitHeadings[] = {u"US", u"UK", u"Europe", u"JP"};
constexpr int kMenSuitWidths[] = {50, 50, 50, 50};
constexpr std::u16string_view kMenSuit[] = {
    u"32", u"32", u"42", u"",
    u"34", u"34", u"44", u"S",
    u"36", u"36", u"46", u"",
    u"38", u"38", u"48", u"M",
    u"40", u"40", u"50", u"L",
    u"42", u"42", u"52", u"",
    u"44", u"44", u"54", u"LL",
    u"46", u"46", u"56", u"",
    u"48", u"48", u"58", u"",
};

constexpr SizeTable Sheet(std::span<const std::u16string_view> headings, std::span<const int> widths,
                          std::span<const std::u16string_view> cells) {
  return {headings, widths, cells};
}

constexpr std::array<SizeTable, kSizeSheetCount> kSizeTables{
    Sheet(kWomenDressHeadings, kWomenDressWidths, kWomenDress),
    Sheet(kWomenShoeHeadings, kWomenShoeWidths, kWomenShoe),
    Sheet(kHosieryHeadings, kHosieryWidths, kHosiery),
    Sheet(kMenShirtHeadings, kMenShirtWidths, kMenShirt),
    Sheet(kMenShoeHeadings, kMenShoeWidths, kMenShoe),
    Sheet(kGirlShoeHeadings, kGirlShoeWidths, kGirlShoe),
    Sheet(kBoyShoeHeadings, kBoyShoeWidths, kBoyShoe),
    Sheet(kChildrenHeadings, kChildrenWidths, kChildren),
    Sheet(kInfantHeadings, kInfantWidths, kInfant),
    Sheet(kBraHeadings, kBraWidths, kBra),
    Sheet(kMenSuitHeadings, kMenSuitWidths, kMenSuit),
};

// Every sheet has one width a column and whole rows.
constexpr bool WellFormed() {
  for (const SizeTable& table : kSizeTables) {
    if (table.widths.size() != table.headings.size() || table.cells.size() % table.headings.size() != 0) return false;
  }
  return true;
}
static_assert(WellFormed());

const SizeTable* SheetAt(int sheet) {
  return sheet >= 0 && sheet < kSizeSheetCount ? &kSizeTables[static_cast<std::size_t>(sheet)] : nullptr;
}

bool Within(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

std::span<const SizeTable> SizeTables() { return kSizeTables; }

int SizeColumnCount(int sheet) {
  const SizeTable* table = SheetAt(sheet);
  return table ? static_cast<int>(table->Columns()) : 0;
}

int SizeRowCount(int sheet) {
  const SizeTable* table = SheetAt(sheet);
  return table ? static_cast<int>(table->Rows()) : 0;
}

std::u16string_view SizeHeading(int sheet, int column) {
  const SizeTable* table = SheetAt(sheet);
  if (!table || !Within(column, table->Columns())) return {};
  return table->headings[static_cast<std::size_t>(column)];
}

int SizeColumnWidth(int sheet, int column) {
  const SizeTable* table = SheetAt(sheet);
  if (!table || !Within(column, table->Columns())) return kSizeDefaultWidth;
  return table->widths[static_cast<std::size_t>(column)];
}

std::u16string_view SizeCell(int sheet, int row, int column) {
  const SizeTable* table = SheetAt(sheet);
  if (!table || !Within(row, table->Rows()) || !Within(column, table->Columns())) return {};
  return table->cells[static_cast<std::size_t>(row) * table->Columns() + static_cast<std::size_t>(column)];
}

}  // namespace mx::refs
