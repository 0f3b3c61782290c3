/*
 * Tests date arithmetic, the reuse of an open query and the progress window. The dates need
 * nothing loaded, the query runs through the form's own connection so that the calls reaching the
 * server can be counted, and the window is driven by its own methods and button.
 */
#include "common/UGnLibre.h"
#include "common/Uprogres.h"
#include "support/module_fixture.h"
#include "ui/application.h"

namespace vortil::test {

using namespace velto;

TEST(DateHelpers, KeepToTheCalendar) {
    const DateTime morning({2023, 1, 31}, {10, 30});
    // Months outside 1 to 12 carry into other years: month 0 is the December before, and -13 from
    // 2023 is November 2021, where day 31 becomes 30. 'm' drops the time, while 's' and 'D' keep
    // it. 2000 is a leap year and 2100 is not.
    const std::pair<DateTime, const char*> cases[] = {
        {ConstruirFecha(2023, 0, 15), "2022-12-15"},
        {ConstruirFecha(2023, -13, 31), "2021-11-30"},
        {ConstruirFecha(2023, 14, 31), "2024-02-29"},
        {SumaAFecha(1, 'm', morning, false), "2023-02-28"},
        {SumaAFecha(1, 'y', day(2024, 2, 29), false), "2025-02-28"},
        {SumaAFecha(2, 's', morning, false), "2023-02-14 10:30:00"},
        {SumaAFecha(1, 'D', morning, true), "2023-02-02 10:30:00"},
        {UltimoDiaMes(day(2000, 2, 3)), "2000-02-29"},
        {UltimoDiaMes(day(2100, 2, 3)), "2100-02-28"},
        {UltimoDiaMes(day(2023, 12, 31)), "2023-12-31"},
    };
    for (const auto& [date, expected] : cases)
        EXPECT_EQ(date.toIso(), expected);
    // Only days up to 31 are cut to the month's length.
    EXPECT_THROW(ConstruirFecha(2023, 5, 32), ConvertError);
    EXPECT_EQ(errorOf([&] { SumaAFecha(1, 'x', morning, false); }),
              "Unidad de Tiempo inválida para la función SumaAFecha");
}

using QueryHelper = ModuleTest;

TEST_F(QueryHelper, AsksTheServerOnlyForNewValues) {
    load();
    SClientDataSet query("QryPrueba", "DtsPTemporal", nullptr);
    query.setRemoteServer(&find<SDCOMConnection>(form(), "DCOMCnction"));
    query.setSql(
        {"select cod_enti from nm_entid where cod_empr = :a and cod_enti <= :b and tip_enti = 'BAN' order by 1"});
    query.declareParam("b", FieldType::SmallInt);
    server.calls.clear();
    EXPECT_EQ(errorOf([&] { AbrirConsulta(query, {1}); }), "No se ha asignado el parámetro 2 de la consulta QryPrueba");

    // Marked as output, the parameter may go without the value whose lack was an error above.
    query.param("b").direction = Param::Direction::Output;
    AbrirConsulta(query, {1});
    server.calls.clear();

    // A SmallInt keeps 16 bits: 70000 - 65536 = 4464.
    AbrirConsulta(query, {1, 70000});
    EXPECT_EQ(query.param("b").value, 4464);
    query.last();
    // Equal after conversion, these values cause no second call, but the cursor goes back to the
    // first row.
    AbrirConsulta(query, {"1", 4464.0});
    EXPECT_EQ(query.field("cod_enti").asInteger(), 12);
    EXPECT_THAT(server.calls, SizeIs(1));
    AbrirConsulta(query, {1, {}});
    EXPECT_THAT(server.calls, SizeIs(2));
    EXPECT_EQ(query.recordCount(), 2);

    EXPECT_THROW(AbrirConsulta(query, {1, "doce"}), ConvertError);
    // The failed conversion leaves the query closed, not open on its former rows.
    EXPECT_FALSE(query.isOpen());
    EXPECT_THROW(AbrirConsulta(query, {1, 2, 3}), DatabaseError);
}

using ProgressWindow = WindowTest;

TEST_F(ProgressWindow, CountsUpToItsMaximumAndCancelsOnlyOnYes) {
    TFrmProgress progress;
    progress.Inicializar(-5);
    EXPECT_EQ(textOf(progress, "lblMensaje") + textOf(progress, "LblRelacion"), "Procesando Información ...0/0 ");
    EXPECT_EQ(progress.windowTitle(), application().title);

    progress.Inicializar(" Proceso ", " Título ", 2);
    QString seen = progress.windowTitle() + ':';
    // Three steps against a maximum of 2: the third stays at 2/2.
    for (int step = 0; step < 3; ++step) {
        progress.Siguiente(" paso ");
        seen += textOf(progress, "lblSubMensaje") + textOf(progress, "LblRelacion");
    }
    progress.Estado("x", 37, 250);
    EXPECT_EQ(seen + textOf(progress, "LblRelacion"), "Proceso:paso1/2 paso2/2 paso2/2 37/250 ");

    // No comes first, as Yes hides the window.
    for (const bool yes : {false, true}) {
        answer(yes);
        click(progress, "BtnCancel");
        EXPECT_THAT(messages(), ElementsAre("Esta seguro de cancelar el proceso?"));
        EXPECT_EQ(progress.gBoCancel, yes);
        EXPECT_EQ(progress.isHidden(), yes);
    }
}

} // namespace vortil::test
