scene sbg0001
music 13
-	At the top of the stair, a dozen lanterns hang from a washing line, still burning.	階段の上、物干し綱に十数個の提灯が吊るされ、まだ灯っていた。
11	They were only borrowed! Somebody wanted to read after dark.	借りてただけなんだ！　暗くなってから本を読みたかった誰かが。
3	A dozen back. That leaves twenty-eight to find before the market opens.	十数個は戻った。市が開くまでに、残り二十八個だ。
