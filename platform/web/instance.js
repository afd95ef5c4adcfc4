// Linked before the game's own code in each instance (emcc --pre-js): the
// one rule every wait of the game follows. Once the page has closed the game
// (kestravo_page_closing), a wait never ends, so the suspended game never
// runs on after its shutdown.
Module['kestravoClosed'] = false;
Module['kestravoResume'] = function (start) {
  return new Promise(function (resolve) {
    start(function (value) {
      if (!Module['kestravoClosed']) resolve(value);
    });
  });
};
