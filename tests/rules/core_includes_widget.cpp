// Built only by the test of the same name, which passes when this does not compile: code
// without widgets sees Qt Core and Gui only.
#include <QWidget>
