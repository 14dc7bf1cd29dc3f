#include <QTest>
#include "tests/support.h"
using namespace ex;
class T : public QObject { Q_OBJECT
private slots:
  void probe() {
    testing::Harness h(sheets::ruzivazu);
    struct P { PlanePoint p; } pts[] = {{{-9,0}},{{-8,1}},{{5,-3}},{{-14,2}}};
    h.pressPoint({-9,0}); h.pressPoint({-8,1}); h.pressPoint({5,-3}); h.pressPoint({-14,2});
    for (auto& q : pts) {
      TwipPoint t = h.twips(q.p); int cx = pixelOf(t.x), cy = pixelOf(t.y);
      QString s;
      for (int y = cy-6; y <= cy+6; ++y) { for (int x = cx-6; x <= cx+6; ++x) {
        QRgb v = h.image().pixel(x,y); s += (v==qRgb(0,128,0))?'G':(v==qRgb(0,0,0))?'#':(v==qRgb(255,255,255))?'.':'?'; } s+='\n'; }
      qDebug().noquote() << q.p.x << q.p.y << "\n" << s;
    }
  }
};
QTEST_MAIN(T)
#include "cases_ruzivazu_test.moc"
