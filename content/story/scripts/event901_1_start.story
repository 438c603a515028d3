scene sbg0001
music 13
-	The Night Market has gone dark from one end to the other. Not a single lantern is left on its hooks.	夜市は端から端まで真っ暗だった。鉤に残った提灯は一つもない。
3	Forty lanterns, gone between one bell and the next. Whoever took them was quick, and quiet.	鐘と鐘のあいだに、提灯が四十。盗んだ奴は素早くて、静かだ。
11	I saw little lights going up the Long Stair! Like fireflies, only square.	長階段を小さな灯りがのぼっていくの見たよ！　ホタルみたいだけど、四角いの。
3	Then we follow the square fireflies. Keep close.	じゃあ四角いホタルを追うぞ。離れるなよ。
