scene sbg0001
music 14
10 angry	That's far enough, lamp-boy. Those are my dockers you've been knocking down.	そこまでだ、灯り坊主。お前が伸してるのは、うちの荷役夫だぞ。
1	They were putting out the lamps. In masks. Snoring.	彼らは灯りを消してたんです。仮面で。いびきをかきながら。
10 sad	...Old Barnaby went to his bunk at noon. That's him on the breakwater.	……バーナビー爺さんは昼に寝たはずだ。防波堤にいるのは、あいつだ。
203	Nobody passes. Hush, now. Hush.	誰も通さん。静かに。静かに。
10	Wake him, then. Gently, if you know how.	なら起こしてやれ。できるなら、そっとな。
