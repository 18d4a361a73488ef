// The deep child lookup: direct children before grandchildren, subtrees in order, inactive objects.
#include "state/screen/EstensioniTransform.hpp"

#include <gtest/gtest.h>

#include "platform/core/GameObject.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

TEST(EstensioniTransformTest, FindsTheFirstDescendantByName) {
    test::Harness h;
    // radice
    //   a          b/Bersaglio (inactive) is deeper in the first subtree than c's direct child
    //     b
    //       Bersaglio
    //   c
    //     Bersaglio
    //   Bersaglio  direct child, found first
    GameObject* radice = h.create("radice");
    GameObject* a = h.create("a", radice);
    GameObject* b = h.create("b", a);
    GameObject* profondo = h.create("Bersaglio", b);
    GameObject* c = h.create("c", radice);
    GameObject* inC = h.create("Bersaglio", c);
    GameObject* diretto = h.create("Bersaglio", radice);
    profondo->setActive(false);
    h.create("a/b", radice);

    const Transform& r = radice->transform();
    EXPECT_EQ(EstensioniTransform::TrovaFiglioProfondo(r, "Bersaglio"), &diretto->transform());
    diretto->setName("altro");
    EXPECT_EQ(EstensioniTransform::TrovaFiglioProfondo(r, "Bersaglio"), &profondo->transform());
    profondo->setName("altro");
    EXPECT_EQ(EstensioniTransform::TrovaFiglioProfondo(r, "Bersaglio"), &inC->transform());
    EXPECT_EQ(EstensioniTransform::TrovaFiglioProfondo(r, "b"), &b->transform());
    EXPECT_EQ(EstensioniTransform::TrovaFiglioProfondo(r, "radice"), nullptr);  // itself is no descendant
    EXPECT_EQ(EstensioniTransform::TrovaFiglioProfondo(r, "Nessuno"), nullptr);
    // A name is a name, not a path.
    EXPECT_NE(EstensioniTransform::TrovaFiglioProfondo(r, "a/b"), &b->transform());
    EXPECT_EQ(EstensioniTransform::TrovaFiglioProfondo(r, "a/b")->gameObject().name(), "a/b");
}

}  // namespace
}  // namespace zv
