# pack: builtin
scene Texture/Singles/HBg/hbg0000
music 13
-	Palewick. Twenty-three wards round one harbour, where dusk lasts half the day.	ペイルウィック。ひとつの港を二十三の区が囲む、一日の半分が黄昏の街。
-	Sixty years ago the Long Tide came up the streets, and stayed for one night.	六十年前、「長い潮」が通りを上り\n、一夜だけとどまった。
-	Some who stood in it grew horns. They are the <color=#B06CFF>Drevan</color>.	潮に立った者には角が生えた。彼らは<color=#B06CFF>ドレヴァン</color>と呼ばれる。
scene Texture/Singles/HBg/hbg1000
-	The lamplighters who kept watch that night became the city's investigators, the <color=#35D0C5>Pelm</color>.	その夜を見張った点灯夫たちは、街の捜査官<color=#35D0C5>ペルム</color>になった。
-	Now the harbour lamps are going out, one by one. Each side is sure that it knows who to blame.	いま、港の灯りがひとつずつ消えていく。どちらの側も、相手の仕業だと信じている。
-	Tonight is your first night at the Lamp House. The tea is already cold.	今夜は、あなたが灯火館に勤める最初の夜。お茶は、もう冷めている。
