scene sbg0002
music 14
9	Go home, investigator. I haven't slept in nine days, and I mean to end the noise.	お帰りなさい、捜査官。九日も眠っていないの。あの音を終わらせるわ。
1	By walking into the harbour?	港に身を沈めて？
9 angry	By putting out every lamp in Palewick. It rings at the light. No light, no bell.	街の灯りをすべて消して。あれは光に向かって鳴る。光がなければ鐘も鳴らない。
1 angry	There are boats still out. I can't let you.	まだ沖に船がいる。させるわけにはいかない。
9	No. I didn't suppose that you could.	ええ。そう言うと思ったわ。
