#include "engine/core/base64.h"
#include "pack/scratch_content.h"

namespace ringlight {
namespace {

TEST(Bundle, IsNamedInLowerCaseBase64) {
    EXPECT_EQ(encBundleName("Atlas"), "yxrsyxm=_" + appVersion());
    EXPECT_EQ(encBundleName("text"), "dgv4da==_" + appVersion());
}

TEST(Base64, GoesBothWaysAndRefusesOtherText) {
    for (const auto& [bytes, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xBF!", "+/+/IQ=="}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg=v", "Zm9*"}) EXPECT_EQ(fromBase64(text), std::nullopt) << text;
}

TEST(Bundle, DamageIsReportedWithTheFilesName) {
    ScratchContent content;
    content.write("tables/Room.json", R"(["precious"])");
    content.packAll();
    const std::filesystem::path file = content.bundle("text");
    const std::string whole = pack::readFile(file);
    EXPECT_EQ(Bundle(file).read("ROOM.json"), R"(["precious"])");

    for (const std::size_t length : {std::size_t{0}, whole.size() / 2, whole.size() - 1}) {
        pack::writeFile(file, whole.substr(0, length));
        EXPECT_THAT([&] { Bundle::open(file); }, failsSaying(file.string(), "damaged")) << length;
    }

    pack::writeFile(file, std::string(whole).replace(whole.find("precious"), 1, "P"));
    EXPECT_THAT([&] { Bundle(file).verify(); }, failsSaying(file.string(), "Room.json"));

    std::filesystem::remove(file);
    EXPECT_THAT([&] { Bundle::open(file); }, failsSaying(file.string(), "missing"));
}

}  // namespace
}  // namespace ringlight
