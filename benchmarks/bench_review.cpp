#include "core/review/definitiontext.h"

#include "core/database/termdatabase.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace {

// One term of 100 facts in a database of ten subcategories: most facts tagged with one or two
// of them, every fifth untagged.
const TermDatabase &database()
{
    static const TermDatabase db = [] {
        TermDatabase built;
        built.HasSubcategories = true;
        const QString codes = QStringLiteral("ABCDEFGHIJ");
        for (int k = 0; k < 10; ++k)
            built.SubcategoryTable.append({QStringLiteral("Subcategory %1").arg(k + 1), codes[k]});
        QStringList facts;
        for (int f = 1; f <= 100; ++f) {
            QString fact = QStringLiteral("fact %1, told in some forty letters or so").arg(f);
            if (f % 5 != 0) {
                QString tags(codes[f % 10]);
                if (f % 3 == 0)
                    tags += codes[(f + 4) % 10];
                fact.prepend(QLatin1Char(';') + tags + QStringLiteral("; "));
            }
            facts.append(fact);
        }
        TermRecord &term = built.TermTable[1];
        term.Term = QStringLiteral("A term of a hundred facts");
        term.Class = QStringLiteral("Chapter 1");
        term.setFacts(facts);
        built.TermCount = 1;
        return built;
    }();
    return db;
}

void redraw(benchmark::State &state, const SubcategoryFilter &filter, bool hasSubcategories)
{
    TermDatabase plain;
    const TermDatabase *db = &database();
    if (!hasSubcategories) {
        plain.TermTable[1] = database().TermTable[1];
        plain.TermCount = 1;
        db = &plain;
    }
    DisplayOptions options;
    options.SpaceBetweenDefinitions = true;
    for (auto _ : state) {
        QString text = DefinitionText::termDefinition(*db, 1, options, filter, QuizMode::Review);
        benchmark::DoNotOptimize(text.data());
    }
}

SubcategoryFilter narrowed(const std::function<void(SubcategoryFilter &)> &check)
{
    SubcategoryFilter filter;
    filter.AllCategories = false;
    check(filter);
    return filter;
}

const int registered = [] {
    std::vector<std::pair<std::string, SubcategoryFilter>> filters;
    filters.emplace_back("AllCategories", SubcategoryFilter());
    filters.emplace_back("Class", narrowed([](SubcategoryFilter &f) { f.Class = true; }));
    for (int k = 0; k < 10; ++k)
        filters.emplace_back("Subcategory" + std::to_string(k + 1),
                             narrowed([k](SubcategoryFilter &f) { f.Subcategories[k] = true; }));
    filters.emplace_back("Other", narrowed([](SubcategoryFilter &f) { f.Other = true; }));
    filters.emplace_back("EveryItem", narrowed([](SubcategoryFilter &f) {
                             f.Class = f.Other = true;
                             f.Subcategories.fill(true);
                         }));
    for (const auto &[name, filter] : filters)
        benchmark::RegisterBenchmark(("BM_Redraw100Facts/" + name).c_str(), redraw, filter, true);
    benchmark::RegisterBenchmark("BM_Redraw100Facts/PlainDatabase", redraw, SubcategoryFilter(), false);
    return int(filters.size());
}();

} // namespace

BENCHMARK_MAIN();
