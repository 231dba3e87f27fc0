#include "platform/ui/MaskEdit.h"
#include "tests/support/TestSupport.h"
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(MaskEditTest, ValueWithOrWithoutLiterals)
{
    TestSupport::EnsureApplication(true);
    const struct {
        const char *mascara, *digitado, *valor;
    } casos[] = {
        {"99999-999;0;_", "12345678", "12345678"},
        {"99999-999;1;_", "12345678", "12345-678"},
        {"99999-999;0;_", "1234", "1234"}, // partly typed: no blanks in the value
        {"999.999.999-99;0;_", "12345678909", "12345678909"},
        {"!\\(99\\)9999-9999;0; ", "1133334444", "1133334444"},
        {"", "12-3", "12-3"},
    };
    for (const auto &c : casos) {
        QLineEdit e;
        Ui::DefineMascara(e, QString::fromUtf8(c.mascara));
        e.setText(QString::fromUtf8(c.digitado));
        EXPECT_EQ(Ui::ValorEdit(e).toStdString(), c.valor) << c.mascara << " / " << c.digitado;
    }
}
