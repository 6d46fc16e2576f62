// What a Java host's loader sees of the library as it ships: JNI_OnLoad alone (it registers
// the natives), and no import of a function that older phones' C libraries lack.
#include <gtest/gtest.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestPaths.h"

namespace {

struct DynamicSymbols {
    std::vector<std::string> defined;
    std::vector<std::string> imported;
};

// The dynamic symbol table of an ELF file of this program's own class, or nothing.
DynamicSymbols dynamicSymbolsOf(const std::string& path) {
    DynamicSymbols symbols;
    const std::string file = testing_support::readFile(path);
    if (file.size() < sizeof(ElfW(Ehdr))) return symbols;
    const char* base = file.data();
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(base);
    const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(base + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM) continue;
        const char* names = base + sections[sections[i].sh_link].sh_offset;
        const auto* table = reinterpret_cast<const ElfW(Sym)*>(base + sections[i].sh_offset);
        const size_t count = sections[i].sh_size / sizeof(ElfW(Sym));
        for (size_t s = 1; s < count; ++s) {
            const std::string name = names + table[s].st_name;
            if (table[s].st_shndx == SHN_UNDEF)
                symbols.imported.push_back(name);
            else if (ELF64_ST_BIND(table[s].st_info) != STB_LOCAL)  // as ELF32_ST_BIND
                symbols.defined.push_back(name);
        }
    }
    return symbols;
}

TEST(ShippedLibrary, ExportsOnlyJniOnLoad) {
    const DynamicSymbols symbols = dynamicSymbolsOf(SANTA_SHIPPED_LIBRARY);
    EXPECT_EQ(symbols.defined, std::vector<std::string>{"JNI_OnLoad"});
}

TEST(ShippedLibrary, ImportsNoRenameat2SoThatItLoadsWhereTheCLibraryLacksIt) {
    const DynamicSymbols symbols = dynamicSymbolsOf(SANTA_SHIPPED_LIBRARY);
    ASSERT_FALSE(symbols.imported.empty())
        << "no dynamic symbols read from " << SANTA_SHIPPED_LIBRARY;
    for (const std::string& name : symbols.imported)
        EXPECT_NE(name, "renameat2");
}

}  // namespace
